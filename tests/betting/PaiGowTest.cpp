#include "betting/brhj/GameShow.h"
#include "tests/betting/CardBettingJourney.h"

namespace {

constexpr int kKind = 602;

class PaiGow : public CardBettingJourney {
protected:
    static Bytes start(int banker, int64_t cap)
    {
        return Bytes(28).u16(0, banker).i64(2, 900'000).i64(10, cap).u8(18, 3);
    }
    static Bytes playingScene(int status)
    {
        Bytes record = Bytes(432).i64(112, 5'000).i64(128, 200'000).u16(144, 1).i64(156, 900'000);
        return record.i32(164, 100).u8(168, 1).u8(201, 30).u8(202, status);
    }

    int enabledChips() const
    {
        int count = 0;
        for (int tag = 1000; tag <= 1006; ++tag)
            count += isEnabled(tag);
        return count;
    }
};

TEST_F(PaiGow, TheTableFollowsTheDealerSendsNothingAndCanBeLeft)
{
    sitDown(kKind);
    EXPECT_TRUE(screen.showsPicture("free_timeIcon"));
    ASSERT_TRUE(screen.waitUntil([this] { return enabledChips() > 0; }));
    screen.tap(1001);
    screen.tap(1003);
    EXPECT_TRUE(screen.showsPicture("dropCoin_10w_0"));
    EXPECT_TRUE(screen.showsPicture("dropCoin_1000_1"));
    screen.screenshot("paigow_betting");
    ASSERT_TRUE(screen.waitUntil([this] { return screen.showsPicture("open_timeIcon"); }));
    EXPECT_EQ(enabledChips(), 0);
    EXPECT_EQ(std::ranges::count(servers.received(), 200, &standin::Packet::main), 0);
    screen.tap("btn_back");
    EXPECT_TRUE(reachesRoomList());
}

TEST_F(PaiGow, ChipsNeedAnotherPlayersBankAndRoomUnderBothCaps)
{
    sitAtScriptedTable(kKind, {100, playingScene(100)});
    EXPECT_EQ(enabledChips(), 2);
    expectIgnored(
        {{99, Bytes(22)}, {99, Bytes(24)}, {100, Bytes(29)}, {100, start(100, 1)}, {102, Bytes(56)}, {104, Bytes(10)}});
    for (const auto& [banker, chips] : {std::pair(1, 4), {0, 0}, {0xFFFF, 0}, {50, 0}}) {
        sendGame(99, Bytes(23));
        EXPECT_FALSE(screen.isShown("game_clock"));
        sendGame(100, start(banker, 9'000'000));
        EXPECT_EQ(enabledChips(), chips) << banker;
    }
    EXPECT_EQ(screen.textOf("game_clock"), "3");
    screen.advance(3.1);
    EXPECT_FALSE(screen.isShown("game_clock") || screen.isShown("time_type"));
    send(Line::Room, 100, 101, playingScene(101));
    EXPECT_TRUE(screen.showsPicture("open_timeIcon"));

    auto* view = screen.top<brhj::GameShow>();
    engine::Node* bridge = screen.find("ani_qiao");
    bridge->add();
    view->setAnimArea({false, false, false, true});
    EXPECT_TRUE(screen.waitUntil([&] { return !bridge->isVisible(); }));
    view->stopAnimArea();
    view->cleanJetton();
    EXPECT_TRUE(bridge->isVisible() && bridge->children().empty());
}

} // namespace
