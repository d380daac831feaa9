/*
 * Tests the session that ties a table scene to its room: leaving, changing tables, losing the line
 * and showing loudspeaker messages. Some tests use the real table; others call openBareTable,
 * which swaps in a scene that counts the session's callbacks and does nothing else. The player
 * sits down at a real table first, so the session finds a working connection and a seat.
 */
#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "table/HornTicker.h"
#include "table/TableSession.h"
#include "tests/bull/BullJourney.h"

namespace {

/// A table that is nothing but its session.
struct BareTable : engine::Scene, table::TableListener {
    explicit BareTable(const table::TableTraits& traits) : session(add<table::TableSession>(*this, traits)) {}
    void onGameMessage(uint16_t, wire::Reader) override { ++messages; }
    // Counts and stays on stage, so a second call for the same departure would show.
    void replaceScene() override { ++leaves; }

    table::TableSession& session;
    int messages = 0;
    int leaves = 0;
};

class Session : public BullJourney {
protected:
    std::shared_ptr<BareTable> openBareTable(const table::TableTraits& traits)
    {
        sitAtScriptedTable(kFourSeat, 1);
        const auto bare = engine::make<BareTable>(traits);
        engine::director().replaceScene(bare);
        // Lets the old table leave the stage before its packets are cleared, so the tests count
        // from zero.
        screen.step(2);
        servers.clearReceived();
        return bare;
    }

    void sendHorn(const std::string& message)
    {
        // The name takes 32 units of two bytes from byte 10, which puts the message at 74. Its 128
        // units end at byte 330.
        send(Line::Room, 3, 305, Bytes(330).text(10, 32, "小明").text(74, 128, message));
    }
};

TEST_F(Session, LeavingARoundAsksFirstAndGoesAfterTenSecondsWithoutAnAnswer)
{
    sitAtScriptedTable(kFourSeat, 3, {100, Bytes(3).u16(0, 1)}, true);
    // The request to stand up gets no answer, so the time limit has to end the wait.
    servers.ignore(Line::Room, 3, 4);
    screen.pressBack();
    screen.tap(ModeLayer::kTagCancel);
    EXPECT_THAT(leaveRequests(), IsEmpty());

    screen.pressBack();
    screen.tap(ModeLayer::kTagEnsure);
    // Neither another press nor a game message may act once the player is leaving. A 106 for chair
    // 0 would otherwise show that chair calling.
    screen.pressBack();
    expectNoEffect({{106, Bytes(2)}});
    screen.advance(9.5);
    EXPECT_THAT(leaveRequests(), ElementsAre(1));
    EXPECT_TRUE(isAtTable());
    // 9.5 seconds were too few; 10.5 are past the limit of ten.
    screen.advance(1);
    EXPECT_FALSE(isAtTable());
    EXPECT_FALSE(HallDataMgr::getInstance().inGame);
}

TEST_F(Session, ChangingTablesLeadsToAWorkingTable)
{
    sitDown(kFourSeat);
    const int first = servers.player().table;
    screen.tap("chtable_btn");
    screen.advance(2);
    EXPECT_NE(servers.player().table, first);
    EXPECT_TRUE(HallDataMgr::getInstance().inGame);
    screen.tap("ready_btn");
    EXPECT_TRUE(screen.waitFor("startgame_control"));
}

TEST_F(Session, AnAntiCheatTableIsAnonymousUntilTheReadyClockSendsThePlayerAway)
{
    sitDown(kFourSeat, standin::kAntiCheatRoom);
    settle();
    EXPECT_THAT(screen.textOf("seat1"), testing::HasSubstr("玩家"));
    EXPECT_FALSE(screen.isShown("chtable_btn"));
    screen.tap("chat_btn");
    // The tap closes the chat, but at an anonymous table it must not open the player's record.
    screen.tap(screen.find("seat1/head")->worldBox().center());
    EXPECT_FALSE(screen.isShown("chat_area"));
    EXPECT_FALSE(screen.isShown("bg_kuang"));
    screen.advance(30);
    EXPECT_FALSE(GameDataMgr::getInstance().getEnterAntiCheat());
}

TEST_F(Session, OutlivesACoveringSceneAndLeavesOnce)
{
    const auto bare = openBareTable({});
    EXPECT_TRUE(HallDataMgr::getInstance().inGame) << "the table before it has left the stage meanwhile";
    // A scene on top covers the table without ending it, so the message sent next still has to
    // arrive.
    engine::director().pushScene(engine::make<engine::Scene>());
    screen.step(2);
    sendGame(100);
    EXPECT_EQ(bare->messages, 1);

    bare->session.leave();
    screen.advance(4);
    EXPECT_THAT(leaveRequests(), ElementsAre(1));
    EXPECT_EQ(bare->leaves, 1);
}

TEST_F(Session, ReconnectsAndSitsDownAgainOrLeavesWhenRefused)
{
    const auto bare =
        openBareTable({.relogon = table::Relogon::SitAtSharedTable, .leavesWhenRefused = true, .reconnects = true});
    engine::events().post(qvNd_Socket_Disconnect);
    // The notice has to be up while the line is down and gone once the player has asked for a seat
    // again.
    EXPECT_EQ(popUpText(), "正在重新连接游戏");
    const auto seatRequests = sent(Line::Room, 3, 3);
    ASSERT_THAT(seatRequests, SizeIs(1));
    EXPECT_EQ(seatRequests[0].u16(2), 100);
    EXPECT_NE(popUpText(), "正在重新连接游戏");

    // The second attempt is turned down. With leavesWhenRefused set, confirming the server's
    // reason leads away from the table, once.
    servers.refuseLogons(Line::Room, "房间已满");
    engine::events().post(qvNd_Socket_Disconnect);
    settle();
    EXPECT_EQ(popUpText(), "房间已满");
    screen.tap(ModeLayer::kTagEnsure);
    EXPECT_EQ(bare->leaves, 1);
}

TEST_F(Session, LoudspeakerMessagesCrossTheScreen)
{
    sitAtScriptedTable(kFourSeat, 1);
    sendHorn("大家好");
    screen.advance(50);
    EXPECT_EQ(screen.textOf("horn_line"), "小明: 大家好");
    screen.advance(51);
    EXPECT_FALSE(screen.isShown("horn_line"));
}

TEST_F(Session, TheTickerShowsMessagesInTurnAndThenNotices)
{
    const auto bare = openBareTable({});
    // A message stays for 17 seconds. The first wait is 0.2 longer, so the later checks fall just
    // after each change and not on it.
    auto& ticker = bare->add<table::HornTicker>(table::TickerStyle{.messageSeconds = 17});
    // Set before the messages arrive, yet shown after them, beginning with the second notice and
    // then going round to the first.
    HallDataMgr::getInstance().notices = {"零", "一"};
    sendHorn("甲");
    sendHorn("乙");
    for (const auto& [text, seconds] : {std::pair("小明: 甲", 17.2), {"小明: 乙", 17}, {"一", 4}, {"零", 4}}) {
        EXPECT_EQ(screen.textOf(ticker), text);
        screen.advance(seconds);
    }
}

} // namespace
