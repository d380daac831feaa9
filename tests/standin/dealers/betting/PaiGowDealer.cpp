#include "tests/standin/dealers/betting/BettingDealer.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int64_t kAreaCap = 10'000'000;
constexpr int kBankerShare = 80;

/// Runs the phases under a robot banker. The client cannot bet here and reads neither bets nor cards, so there are
/// none.
class PaiGowDealer : public BettingDealer {
public:
    explicit PaiGowDealer(Table& table) : BettingDealer(table, {.areas = 6, .resultSeconds = 6, .paySeconds = 5}) {}

    SceneRecord scene(Player& player) override
    {
        if (phase() == kFree) {
            Bytes record = Bytes(279).u8(0, secondsLeft()).i64(1, player.account.gold).u16(9, banker());
            return {kFree, record.i64(21, bankerGold()).i32(29, kBankerShare).u8(33, 1).i64(42, kAreaCap)};
        }
        Bytes record = Bytes(432).i64(112, player.account.gold).i64(128, kAreaCap).u16(144, banker());
        record.i64(156, bankerGold()).i32(164, kBankerShare).u8(168, 1);
        return {phase(), record.u8(201, secondsLeft()).u8(202, phase())};
    }

private:
    void announceFree() override
    {
        table().broadcast(99, Bytes(23).u8(0, secondsLeft()));
        const auto players = table().players();
        if (const auto robot = std::ranges::find_if(players, &Player::robot); robot != players.end())
            apply((*robot)->chair);
    }

    void announceBetting() override
    {
        for (const Player* player : table().players()) {
            Bytes record = Bytes(28).u16(0, banker()).i64(2, bankerGold());
            table().send(player->chair, 100, record.i64(10, player->account.gold).u8(18, secondsLeft()));
        }
    }

    void announceBet(uint16_t, int, int64_t) override {}
    void drawAndAnnounce() override { table().broadcast(102, Bytes(57).u8(0, secondsLeft())); }
    bool allows(const Player&, int, int64_t) const override { return false; }
    int64_t outcome(int, int64_t) const override { return 0; }
};

const DealerFor<PaiGowDealer> kRegistration{602};

} // namespace
} // namespace standin
