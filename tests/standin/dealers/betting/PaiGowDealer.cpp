#include "tests/standin/dealers/betting/BettingDealer.h"

#include <array>

namespace standin {
namespace {

constexpr int64_t kAreaCap = 10'000'000;
constexpr int kBankerShare = 80;
/// The banker's two cards, then two for each of the three hands.
constexpr size_t kDealt = 8;

/// The 32 cards that pai gow is played with.
constexpr std::array<uint8_t, 32> kDeck{0x0C, 0x2C, 0x1B, 0x3B, 0x0A, 0x1A, 0x2A, 0x3A, 0x09, 0x29, 0x07,
                                        0x17, 0x27, 0x37, 0x08, 0x18, 0x28, 0x38, 0x06, 0x16, 0x26, 0x36,
                                        0x05, 0x25, 0x04, 0x14, 0x24, 0x34, 0x02, 0x22, 0x31, 0x33};

/// Runs the phases, mostly under a robot banker, and deals the cards of every game. The client cannot bet here, so
/// there are no bets.
class PaiGowDealer : public BettingDealer {
public:
    explicit PaiGowDealer(Table& table)
        : BettingDealer(table, {.areas = 6, .resultSeconds = 6, .paySeconds = 5, .robotsApply = true})
    {
    }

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
    void announceFree() override { table().broadcast(99, Bytes(23).u8(0, secondsLeft())); }

    void announceBetting() override
    {
        for (const Player* player : table().players()) {
            Bytes record = Bytes(28).u16(0, banker()).i64(2, bankerGold());
            table().send(player->chair, 100, record.i64(10, player->account.gold).u8(18, secondsLeft()));
        }
    }

    void announceBet(uint16_t, int, int64_t) override {}
    void drawAndAnnounce() override
    {
        std::array<uint8_t, kDeck.size()> deck = kDeck;
        random().shuffle(deck);
        table().broadcast(102, Bytes(57).u8(0, secondsLeft()).raw(1, std::span(deck).first(kDealt)));
    }
    bool allows(const Player&, int, int64_t) const override { return false; }
    int64_t outcome(int, int64_t) const override { return 0; }
};

const DealerFor<PaiGowDealer> kRegistration{602};

} // namespace
} // namespace standin
