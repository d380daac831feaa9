/*
 * Takes the two-seat bull game through its phases: calling for the bank, betting, picking cards,
 * opening them and the result. One test plays rounds against a robot; the others send numbered
 * records (106 asks a chair to call, 100 names the banker and the largest bet, 103 deals, 104
 * settles) and check the client's messages, where 1 answers the call, 2 bets and 3 opens. Seat 0
 * on screen is the own chair 1 and seat 1 is chair 0, so the indexes in records and in node names
 * run opposite ways.
 */
#include "engine/Label.h"
#include "tests/bull/BullJourney.h"
#include "tests/support/Look.h"

namespace {

/// The own chair is 1.
using TwoPlayer = BullJourney;

// The largest bet, 1000, stands at offset 0 and the banker's chair, 0, at offset 8. The bet
// buttons offer parts of the limit: the third sends 125, an eighth of it, and the first sends 400
// when the limit is 800.
const Bytes kOpponentBanks = Bytes(16).i64(0, 1000).u16(8, 0);

/// The name and the gold of a seat are set 22 px apart in a 20 px font: their line boxes touch, their letters do not.
constexpr support::LookAllowance kTableLook[] = {{"gold", "alice"}, {"gold", "清风"}};

TEST_F(TwoPlayer, PlaysRoundAfterRoundAgainstTheRobot)
{
    sitDown(kTwoPlayer);
    support::expectReadable("two-0-waiting", kTableLook);
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(screen.tap("read_btn"));
        // The condition also plays: each time it is tried it taps whichever button is on screen,
        // because whether the player is asked to call or to bet depends on how the bank falls.
        ASSERT_TRUE(screen.waitUntil([&] {
            if (screen.isShown("callbank_btn"))
                screen.tap(round == 1 ? "callbank_btn" : "nocall_btn");
            else if (screen.isShown("score_btn1"))
                screen.tap("score_btn1");
            return screen.isShown("showcard_btn");
        }));
        screen.advance(1);
        ASSERT_TRUE(screen.tap("showcard_btn"));
        ASSERT_TRUE(screen.waitFor("read_btn"));
        EXPECT_THAT(sentGame(3), SizeIs(round));
        EXPECT_EQ(screen.textOf("bg_head0/gold"), std::to_string(servers.player().account.gold));
    }
    screen.advance(0.5);
    lookAt("two-3-result", kTableLook);
    // The ready clock starts again from a stopped one: its first second shows no number, and then it counts.
    EXPECT_EQ(screen.textOf("clock"), "");
    screen.advance(0.6);
    EXPECT_EQ(screen.textOf("clock"), "29");

    screen.tap("back_btn");
    EXPECT_TRUE(screen.waitUntil([&] { return !isAtTable(); }, 1));
    EXPECT_THAT(leaveRequests(), ElementsAre(0, 1));
}

TEST_F(TwoPlayer, BetsOncePicksAndOpensOnce)
{
    sitAtScriptedTable(kTwoPlayer, 2);
    screen.tap("read_btn");
    sendGame(106, Bytes(2).u16(0, 0));
    sendGame(100, kOpponentBanks);
    screen.tap("score_btn3");
    sendGame(101, Bytes(16).u16(0, 1).i64(8, 125));
    screen.advance(1);
    lookAt("two-1-betting", kTableLook);
    screen.advance(30);
    EXPECT_THAT(sentGame(2), ElementsAre(Bytes(8).i64(0, 125)));

    // The own hand is the second one. Faces count ten, so the picked 0x2D, 3 and 5 make 18 and no
    // bull. A ten with 3 and 7 makes 20 and leaves the other ten and the 5, which is the bull of
    // five that the hint finds.
    sendGame(103, joined({kFiveFaces, Bytes::of({0x2D, 0x03, 0x17, 0x0A, 0x05})}));
    screen.advance(1);
    for (const Card card : {0x2D, 0x03, 0x05})
        tapCard(card);
    EXPECT_EQ(screen.textOf("Prompt"), "无牛 10 3 5");
    screen.tap("suggest_btn");
    EXPECT_EQ(screen.textOf("prompt_type"), "牛五");
    screen.advance(0.3);
    lookAt("two-2-picking", kTableLook);
    screen.tap("showcard_btn");
    screen.advance(31);
    EXPECT_THAT(sentGame(3), ElementsAre(Bytes::of({1})));

    sendGame(104, Bytes(32).array(16, 8, {625, -625}));
    EXPECT_THAT(faceUpCards(1), SizeIs(5));
    EXPECT_THAT(glyphs("type0"), ElementsAre(10, 5));
    EXPECT_THAT(glyphs("type1"), ElementsAre(5, 11, 12));
    EXPECT_EQ(screen.textOf("callscore0"), "-625");
    for (const int seat : {0, 1})
        EXPECT_EQ(hand(seat).zOrder(), 2) << "an open hand lies over the seats";
    screen.tap("read_btn");
    EXPECT_EQ(hand(1).zOrder(), 0);
}

TEST_F(TwoPlayer, CountdownsPassBetTheMaximumOpenAndLeave)
{
    sitAtScriptedTable(kTwoPlayer, 2);
    sendGame(106, Bytes(2).u16(0, 1));
    screen.advance(29.5);
    EXPECT_THAT(sentGame(1), ElementsAre(Bytes::of({0})));
    sendGame(106, Bytes(2).u16(0, 0));
    sendGame(100, kOpponentBanks);
    screen.advance(29.5);
    EXPECT_THAT(sentGame(2), ElementsAre(Bytes(8).i64(0, 1000)));
    // The own hand holds a bull, yet the message that follows says 0, since the clock opens the
    // hand as it stands, with no cards picked.
    sendGame(103, joined({kNoBull, kBullFive}));
    screen.advance(29.5);
    EXPECT_THAT(sentGame(3), ElementsAre(Bytes::of({0})));

    sendGame(104, Bytes(32));
    EXPECT_THAT(glyphs("type1"), ElementsAre(0, 10));
    // With this packet left unanswered, the player is still at the table after both leave
    // requests, and is gone a second later all the same.
    servers.ignore(Line::Room, 3, 4);
    screen.advance(31.5);
    EXPECT_THAT(leaveRequests(), ElementsAre(0, 1));
    EXPECT_TRUE(isAtTable());
    screen.advance(1);
    EXPECT_FALSE(isAtTable());
}

TEST_F(TwoPlayer, APlayerRestoredIntoTheBettingStays)
{
    sitAtScriptedTable(kTwoPlayer, 2, {101, Bytes(34).i64(8, 800).u16(32, 0)}, true);
    // The wait outlasts the usual betting time, but no bet may go out by itself here: the single
    // message is the 400 tapped afterwards.
    screen.advance(35);
    screen.tap("score_btn1");
    EXPECT_THAT(sentGame(2), ElementsAre(Bytes(8).i64(0, 400)));
    EXPECT_THAT(leaveRequests(), IsEmpty());
}

TEST_F(TwoPlayer, AWatcherIsNotSentAwayByTheReadyClock)
{
    // The 1 at offset 2 makes the player a watcher, whom the ready clock leaves alone until record
    // 104 ends the round.
    sitAtScriptedTable(kTwoPlayer, 2, {101, Bytes(34).u8(2, 1).i64(8, 800).u16(32, 0)});
    EXPECT_FALSE(screen.isShown("score_btn1"));
    screen.advance(40);
    EXPECT_THAT(leaveRequests(), IsEmpty());
    EXPECT_TRUE(isAtTable());
    sendGame(104, Bytes(32));
    screen.advance(31);
    EXPECT_THAT(leaveRequests(), ElementsAre(0, 1)) << "after the round it is a player who has not pressed ready";
}

TEST_F(TwoPlayer, TheWidestAmountsKeepToTheirBoxes)
{
    servers.accounts().first().gold = kLeast;
    sitAtScriptedTable(kTwoPlayer, 2, {}, true);
    changeGold(0, kMost);
    sendGame(100, Bytes(16).i64(0, kMost).u16(8, 0));
    sendGame(101, Bytes(16).u16(0, 1).i64(8, kMost));
    sendGame(103, joined({kFiveFaces, kBullFive}));
    screen.advance(1);
    sendGame(104, Bytes(32).array(16, 8, {kMost, kLeast}));
    screen.advance(0.5);
    lookAt("two-4-widest", kTableLook);
    for (const int seat : {0, 1})
        expectWithin(engine::format("bg_head%d/gold", seat), engine::format("bg_head%d", seat));
    expectWithin("callscore0", "callscore0_bg");
    const auto results = screen.all<engine::AtlasLabel>();
    // On an empty list the loop below would pass without testing anything.
    ASSERT_THAT(results, testing::Not(IsEmpty()));
    for (engine::AtlasLabel* result : results)
        expectWithin(*result, *result);
    // Each result rises at its full size, on the felt beside its seat, rather than shrink to the room the edge leaves.
    const auto amounts = std::ranges::count_if(results, [](engine::AtlasLabel* result) {
        EXPECT_EQ(result->scaleX(), 1) << result->text();
        return result->text().starts_with("/");
    });
    EXPECT_EQ(amounts, 2);
}

TEST_F(TwoPlayer, AHintLoweredByHandIsWithdrawnByTheNextPress)
{
    sitAtScriptedTable(kTwoPlayer, 2, {}, true);
    sendGame(103, joined({kNoBull, kBullFive}));
    screen.advance(1);
    withdrawHintByHand();
    EXPECT_THAT(hand(0).getSelectCards(), IsEmpty());
    EXPECT_EQ(screen.textOf("prompt_type"), "无牛");
    // The clock must open with 0: if the withdrawn hint were still remembered, the message would
    // be 1.
    screen.advance(30);
    EXPECT_THAT(sentGame(3), ElementsAre(Bytes::of({0})));
}

TEST_F(TwoPlayer, ARestoredHandReachesThePrompt)
{
    sitAtScriptedTable(kTwoPlayer, 2, {102, joined({Bytes(34).array(16, 8, {0, 300}), kNoBull, kBullFive})}, true);
    EXPECT_EQ(screen.textOf("callscore0"), "300");
    for (const Card card : {0x02, 0x03, 0x05})
        tapCard(card);
    EXPECT_EQ(screen.textOf("prompt_type"), "牛五");
}

TEST_F(TwoPlayer, AWatcherGetsNoButtonsAndBadRecordsChangeNothing)
{
    sitAtScriptedTable(kTwoPlayer, 2, {102, joined({Bytes(34).u8(2, 1), kNoBull, kNoHand})});
    EXPECT_FALSE(screen.isShown("showcard_btn"));
    // Records 100 and 101 take 16 bytes, 103 two hands of five cards and 104 takes 32 bytes. Chair
    // 2 does not exist at a table of two, and 0x0E is not accepted as a card.
    expectNoEffect({{100, Bytes(9)},
                    {101, Bytes(15).i32(8, 5)},
                    {101, Bytes(16).u16(0, 2).i64(8, 5)},
                    {103, kBullFive},
                    {103, joined({kBullFive, Bytes::of({0x0E, 1, 2, 3, 4})})},
                    {104, Bytes(31)},
                    {105, Bytes(4).u8(2, 1)},
                    {106, Bytes(2).u16(0, 2)}});

    servers.table().standUp(*servers.table().at(0));
    settle();
    EXPECT_EQ(screen.textOf("bg_head1"), "0");
}

} // namespace
