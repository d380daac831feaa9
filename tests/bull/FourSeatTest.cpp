/*
 * Plays the table of four chairs, once against robots and otherwise with packets written by the
 * test. The packets follow the round: 106 names the chair that may call, 100 the banker and the
 * highest bet, 101 a bet, 103 the hands, 105 a chair that has opened and 104 the results. Records
 * count by chair while nodes are named by seat, so a value at index 2 turns up at seat 1. What the
 * player does is checked through the packets sent: 1 for a call, 2 for a bet and 3 for opening the
 * hand.
 */
#include "tests/bull/BullJourney.h"
#include "tests/support/Look.h"

namespace {

/// The own chair is 1, so chair 2 is seat 1, chair 0 seat 2 and chair 3 seat 3.
class FourSeat : public BullJourney {
protected:
    // Makes chair 2 the banker with a highest bet of 1000, then hands out five bytes per chair in
    // chair order. Chair 3 gets zeros, which stand for no hand.
    void deal(const Bytes& own)
    {
        sendGame(100, Bytes(10).i64(0, 1000).u16(8, 2));
        sendGame(103, joined({kNoBull, own, kFiveFaces, kNoHand}));
    }

    // The scene record of a round whose cards are dealt: 47 bytes of state and 4 * 5 bytes of
    // cards, 67 in all. The four bets of 8 bytes fill bytes 13 to 44, right before the banker's
    // chair at 45.
    static Bytes playRecord(bool sitsOut, const Bytes& own)
    {
        return joined(
            {Bytes(47).u8(4, sitsOut).array(13, 8, {250, 500, 0, 999}).u16(45, 2), kNoBull, own, kFiveFaces, kNoHand});
    }
};

TEST_F(FourSeat, PlaysRoundAfterRoundAgainstTheRobots)
{
    sitDown(kFourSeat);
    lookAt("four-1-waiting");
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(screen.tap("ready_btn"));
        ASSERT_TRUE(screen.waitUntil([&] {
            // Who becomes banker varies, so a round may ask for a call, a bet or both. The loop
            // answers whatever is asked until the cards can be opened.
            if (screen.isShown("nocall_btn"))
                screen.tap("nocall_btn");
            else if (screen.isShown("score_btn2"))
                screen.tap("score_btn2");
            return screen.isShown("showcard_btn");
        }));
        // The deal has to finish first, as cards take no taps while it runs.
        screen.advance(1);
        ASSERT_TRUE(screen.tap("showcard_btn"));
        ASSERT_TRUE(screen.waitFor("ready_btn"));
        EXPECT_THAT(sentGame(3), SizeIs(round));
        EXPECT_THAT(screen.textOf("seat0"), testing::HasSubstr(std::to_string(servers.player().account.gold)));
    }
    screen.advance(0.4);
    lookAt("four-5-result");
    EXPECT_EQ(screen.textOf("clock"), "") << "a clock started from a stopped one shows its first number after a second";
    screen.advance(0.7);
    EXPECT_EQ(screen.textOf("clock"), "29");

    screen.tap("back_btn");
    EXPECT_TRUE(screen.waitUntil([&] { return !isAtTable(); }, 1));
    // Between rounds the back button leaves without a question, and the force byte is 0.
    EXPECT_THAT(leaveRequests(), ElementsAre(0));
}

TEST_F(FourSeat, CallsBetsPicksTheBullAndShowsTheResult)
{
    sitAtScriptedTable(kFourSeat, 3, {}, true);
    sendGame(106, Bytes(2).u16(0, 0));
    EXPECT_TRUE(screen.isShown("game_calling"));
    EXPECT_FALSE(screen.isShown("callbanker_btn"));
    sendGame(106, Bytes(2).u16(0, 1));
    screen.advance(1.5);
    lookAt("four-2-calling");
    // Both buttons are pressed in one turn, which works because the muted dealer does not answer
    // the first press. The byte sent is 0 for passing and 1 for calling.
    screen.tap("nocall_btn");
    screen.tap("callbanker_btn");
    EXPECT_THAT(sentGame(1), ElementsAre(Bytes::of({0}), Bytes::of({1})));

    sendGame(100, Bytes(10).i64(0, 30'000).u16(8, 2));
    sendGame(101, Bytes(10).u16(0, 0).i64(2, 7500));
    EXPECT_TRUE(screen.isShown("seat1/banker"));
    // The four buttons halve the highest bet step by step: 30,000, 15,000, 7500 and 3750. The last
    // one is sent as 3750 below.
    EXPECT_EQ(screen.textOf("callscore_control"), "3.00 万 1.50 万 7500 3750");
    EXPECT_EQ(screen.textOf("callscore2"), "7500");
    lookAt("four-3-betting");
    screen.tap("score_btn4");
    EXPECT_THAT(sentGame(2), ElementsAre(Bytes(8).i64(0, 3750)));
    // The own bet coming back from the server is what takes the bet buttons away.
    sendGame(101, Bytes(10).u16(0, 1).i64(2, 3750));
    EXPECT_FALSE(screen.isShown("score_btn1"));

    sendGame(103, joined({kNoBull, kBullFive, kFiveFaces, kNoHand}));
    screen.advance(0.6);
    tapCard(0x01);
    EXPECT_THAT(hand(0).getSelectCards(), IsEmpty()) << "the deal is still running";
    screen.advance(0.3);
    EXPECT_THAT(faceUpCards(1), IsEmpty());
    EXPECT_THAT(hand(3).cards(), IsEmpty());

    screen.drag(cornerOf(0x01), {300, 0});
    // The picked cards 1 + 2 + 3 make 6, which is no multiple of ten, so the picture for no bull
    // appears.
    EXPECT_EQ(screen.textOf("calculator"), "1 2 3");
    EXPECT_TRUE(screen.showsPicture("wuniu"));
    // Lowering the 1 and raising the 5 leaves 2 + 3 + 5 = 10 picked. The other two cards, 1 and 4,
    // give the 5 in the second glyph.
    tapCard(0x01);
    tapCard(0x05);
    EXPECT_EQ(screen.textOf("calculator"), "2 3 5");
    EXPECT_THAT(glyphs("calculator"), ElementsAre(10, 5));
    sendGame(105, Bytes(3).u16(0, 2).u8(2, 1));
    EXPECT_TRUE(screen.isShown("seat1/opencard"));
    screen.advance(0.3);
    lookAt("four-4-picking");

    screen.tap("showcard_btn");
    screen.advance(31);
    // Still one packet after 31 seconds: opening by hand keeps the countdown from opening a second
    // time.
    EXPECT_THAT(sentGame(3), ElementsAre(Bytes::of({1})));

    // The results are the four 8-byte values from byte 32, by chair. Chair 1 loses 200 at seat 0,
    // chair 2 wins 20,200 at seat 1, and the 0 of chair 0 leaves seat 2 without an amount.
    sendGame(104, Bytes(64).array(32, 8, {0, -200, 20'200, 0}));
    // The three cards that make ten come first, then the pair that gives the points.
    EXPECT_THAT(faceUpCards(0), ElementsAre(0x02, 0x03, 0x05, 0x01, 0x04));
    EXPECT_THAT(glyphs("type1"), ElementsAre(5, 11, 12));
    EXPECT_EQ(screen.textOf("callscore0"), "-200");
    EXPECT_EQ(screen.textOf("callscore1"), "+2.02 万");
    EXPECT_FALSE(screen.isShown("callscore2"));
    EXPECT_EQ(hand(1).zOrder(), 2) << "an open hand lies over the seats";
    EXPECT_EQ(hand(3).zOrder(), 0) << "an empty seat opens nothing";
    screen.tap("ready_btn");
    EXPECT_THAT(hand(0).cards(), IsEmpty());
    EXPECT_EQ(hand(1).zOrder(), 0);
}

TEST_F(FourSeat, OnlyTheOpenCountdownActsAndClaimsTheBullOnlyAfterAHint)
{
    sitAtScriptedTable(kFourSeat, 3);
    // This wait and the two after it outlast the countdowns for getting ready, calling and
    // betting. None of them may send a packet or take the player from the table.
    screen.advance(30);
    servers.table().startRound();
    sendGame(106, Bytes(2).u16(0, 1));
    screen.advance(30);
    sendGame(100, Bytes(10).i64(0, 1000).u16(8, 2));
    screen.advance(30);
    EXPECT_FALSE(screen.isShown("clock"));
    EXPECT_THAT(sentGame(1), IsEmpty());
    EXPECT_THAT(sentGame(2), IsEmpty());
    ASSERT_TRUE(isAtTable());

    // No press claims nothing, one press raises three cards and claims the bull, and a second
    // press takes the hint back. The bytes sent are therefore 0, 1 and 0.
    for (size_t hints = 0; hints < 3; ++hints) {
        deal(kBullFive);
        screen.advance(1);
        for (size_t press = 0; press < hints; ++press)
            screen.tap("suggest_btn");
        EXPECT_THAT(hand(0).getSelectCards(), SizeIs(hints == 1 ? 3 : 0));
        screen.advance(26);
        // About 27 seconds after the deal this round's packet is still due, so the count equals
        // the earlier rounds. It goes out within the next 2.5 seconds.
        EXPECT_THAT(sentGame(3), SizeIs(hints));
        screen.advance(2.5);
    }
    EXPECT_THAT(sentGame(3), ElementsAre(Bytes::of({0}), Bytes::of({1}), Bytes::of({0})));
}

TEST_F(FourSeat, AHintLoweredByHandIsWithdrawnByTheNextPress)
{
    sitAtScriptedTable(kFourSeat, 3, {}, true);
    deal(kBullFive);
    screen.advance(1);
    withdrawHintByHand();
    EXPECT_THAT(hand(0).getSelectCards(), IsEmpty());
    screen.advance(30);
    // The countdown still opens the hand, but with 0, as the withdrawn hint no longer counts as a
    // claim.
    EXPECT_THAT(sentGame(3), ElementsAre(Bytes::of({0})));
}

TEST_F(FourSeat, TheWidestAmountsKeepToTheirBoxes)
{
    // Set before sitting down, so that the own seat is built with this amount. kLeast is the
    // harder extreme, since its positive counterpart does not fit into 64 bits.
    servers.accounts().first().gold = kLeast;
    sitAtScriptedTable(kFourSeat, 4, {}, true);
    changeGold(2, kMost);
    changeGold(0, kLeast);
    sendGame(100, Bytes(10).i64(0, kMost).u16(8, 2));
    sendGame(101, Bytes(10).u16(0, 0).i64(2, kMost));
    for (int seat = 0; seat < 4; ++seat)
        expectWithin(engine::format("seat%d/coin_text", seat), engine::format("seat%d/head_bg", seat));
    expectWithin("callscore2", "callscore2_bg");
    // The plate's chip takes its first 30 px; the widest bet leaves some air to it and to the plate's end.
    const engine::Rect bet = screen.find("callscore2")->worldBox();
    const engine::Rect plate = screen.find("callscore2_bg")->worldBox();
    EXPECT_GE(bet.x, plate.x + 34);
    EXPECT_LE(bet.maxX(), plate.maxX() - 6);
    lookAt("four-6-widest-bets");
    ASSERT_TRUE(screen.tap("seat1/head"));
    expectWithin("money_text", "bg_kuang");
    lookAt("four-8-widest-player");
    screen.tap(engine::Vec2(20, 20));

    deal(kBullFive);
    screen.advance(1);
    sendGame(104, Bytes(64).array(32, 8, {kLeast, kLeast, kMost, kMost}));
    // As the server does after every game: the seats come back with the players' new state.
    servers.table().endRound();
    screen.advance(0.3);
    lookAt("four-7-widest-results");
    // No seat's result reaches into another seat's result or into anyone's cards.
    for (const int seat : {0, 1, 2}) {
        const engine::Node* result = support::Target(engine::format("res_atlas%d", seat)).node();
        ASSERT_TRUE(result);
        for (const int other : {0, 1, 2}) {
            const engine::Node* otherResult = support::Target(engine::format("res_atlas%d", other)).node();
            ASSERT_TRUE(otherResult);
            if (other != seat) {
                EXPECT_FALSE(result->worldBox().intersects(otherResult->worldBox())) << seat << " over " << other;
            }
            for (const auto& card : support::Target(engine::format("hand%d", other)).node()->children())
                EXPECT_FALSE(result->worldBox().intersects(card->worldBox())) << seat << " over cards of " << other;
        }
    }
    for (const int seat : {0, 1, 2}) {
        expectWithin(engine::format("callscore%d", seat), engine::format("callscore%d_bg", seat));
        // Compared with its own box, the picture cannot spill over the sides, so this checks that
        // it stays on the screen.
        expectWithin(engine::format("res_atlas%d", seat), engine::format("res_atlas%d", seat));
    }
}

TEST_F(FourSeat, ARestoredHandCanBePickedAndKeepsItsClock)
{
    sitAtScriptedTable(kFourSeat, 3, {102, playRecord(false, kBullFive)}, true);
    EXPECT_TRUE(screen.isShown("seat1/banker"));
    // The bets of chairs 1 and 0, in seat order. Chair 2 has bet 0, and the 999 belongs to chair
    // 3, where nobody sits, so neither is shown.
    EXPECT_EQ(screen.textOf("addscore_control"), "500 250");
    EXPECT_FALSE(screen.isShown("ready_btn"));
    // Tapped without waiting: a restored hand lies there at once, with no deal to sit out.
    tapCard(0x04);
    EXPECT_THAT(hand(0).getSelectCards(), ElementsAre(0x04));
    screen.advance(30);
    EXPECT_THAT(sentGame(3), SizeIs(1));
}

TEST_F(FourSeat, APlayerWhoJoinsDuringARoundWatchesItAndLeavesFreely)
{
    // The byte at 4 marks the player as sitting out. The highest bet of 1000 is in the record, yet
    // no bet buttons may come up.
    sitAtScriptedTable(kFourSeat, 3, {101, Bytes(47).u8(4, 1).i64(5, 1000).u16(45, 2)});
    EXPECT_FALSE(screen.isShown("score_btn1"));
    EXPECT_TRUE(screen.showsPicture("game_tips_00"));
    sendGame(103, joined({kNoBull, kNoHand, kFiveFaces, kNoHand}));
    EXPECT_FALSE(screen.isShown("showcard_btn"));
    screen.pressBack();
    EXPECT_THAT(leaveRequests(), ElementsAre(0));
}

TEST_F(FourSeat, SeatsFollowTheUsersOfTheOwnTableOnly)
{
    sitAtScriptedTable(kFourSeat, 3);
    standin::Player& neighbour = *servers.table().at(2);
    const std::string before = support::snapshotScene();
    // The same chair numbers at another table of the same room: a client that looked at the chair
    // alone would redraw its own seats.
    for (const uint16_t chair : {1, 2})
        servers.room(kFourSeat).table(19).seatRobot(chair, standin::Status::Seated);
    settle();
    EXPECT_EQ(support::snapshotScene(), before);

    // Moves the neighbour to table 7 but keeps chair 2, so the change of table by itself has to
    // empty seat 1.
    send(Line::Room, 3, 102, Bytes(9).u32(0, neighbour.account.userId).u16(4, 7).u16(6, 2).u8(8, 2));
    EXPECT_FALSE(screen.isShown("seat1"));
    EXPECT_FALSE(screen.isShown("ready1"));
}

TEST_F(FourSeat, BadRecordsChangeNothing)
{
    sitAtScriptedTable(kFourSeat, 3, {}, true);
    deal(kBullFive);
    screen.advance(1);
    // Records one byte short, chairs past 3, a negative bet, a missing hand and one card outside
    // the deck of 52. A single bad field voids its whole record: the other 19 cards of the last
    // 103 are in order. Subs 102 and 107 get ample bytes and still must change nothing.
    expectNoEffect({{100, Bytes(9)},
                    {100, Bytes(10).u16(8, 4)},
                    {100, Bytes(10).i64(0, -1)},
                    {101, Bytes(9).i32(2, 5)},
                    {101, Bytes(10).u16(0, 0xFFFF).i64(2, 5)},
                    {102, Bytes(4000)},
                    {103, joined({kNoBull, kNoBull, kNoBull})},
                    {103, joined({kNoBull, kNoBull, kNoBull, Bytes::of({1, 2, 3, 4, 0x4E})})},
                    {104, Bytes(63)},
                    {105, Bytes(3).u16(0, 4).u8(2, 1)},
                    {106, Bytes(1)},
                    {106, Bytes(2).u16(0, 4)},
                    {107, Bytes(64)}});
    const std::string before = support::snapshotScene();
    // The status sent first decides how the scene record after it is read. The records are too
    // short for their status, name chair 4 as banker, or follow a status the table does not know.
    for (const auto& [status, record] : {std::pair(100, Bytes(2)),
                                         {101, Bytes(47).u16(45, 4)},
                                         {102, playRecord(false, kNoBull).slice(0, 60)},
                                         {1, Bytes(100)}}) {
        send(Line::Room, 100, 100, Bytes(2).u8(0, status));
        send(Line::Room, 100, 101, record);
        EXPECT_EQ(support::snapshotScene(), before) << "status " << status;
    }

    sendGame(106, Bytes(4000));
    EXPECT_TRUE(screen.isShown("game_calling")) << "a longer record is read";
}

} // namespace
