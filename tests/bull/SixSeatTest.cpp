/*
 * Plays the six-seat bull game through the client's screen, first in whole rounds against robots
 * and then with records built byte by byte and sent at chosen moments. A scripted test takes a
 * seat, sends records by number, such as 100 to start a round and 103 to end it, and compares what
 * the seats show with what the client sent. The builders in the fixture hold the byte layouts that
 * the tests share, so a change there reaches several tests.
 */
#include "engine/Director.h"
#include "tests/bull/BullJourney.h"
#include "tests/support/Look.h"

namespace {

// The low half of a byte is the rank: 1, 2, 3, 4 and a joker. Three of the plain cards make 6, 7,
// 8 or 9, so the joker has to complete the ten, and the 3 and 4 left over give the best score,
// seven.
const Bytes kJokerHand = Bytes::of({0x01, 0x12, 0x23, 0x14, 0x4E});
const Bytes kJokerHandOpened = Bytes::of({1, 0x12, 0x01, 0x4E, 0x14, 0x23});

/// A seat's round result is drawn at twice its size over the seat's head for two seconds, wider than the seat's frame.
constexpr support::LookAllowance kResultLook[] = {{"score_atlas", "head_bg"}};

/// The own chair is 1, so chair 2 is seat 1 and chair 0 seat 5.
class SixSeat : public BullJourney {
protected:
    static Bytes hands(const Bytes& own) { return joined({kNoBull, own, kFiveFaces, kNoHand, kNoHand, kNoHand}); }
    // Eight bytes come before the six hands of five, so the record is 38 bytes long. The 2 at
    // offset 0 makes chair 2 the banker, and the bytes from offset 2 mark chairs 0 to 2 as
    // playing.
    static Bytes startRecord() { return joined({Bytes(8).u16(0, 2).raw(2, {1, 1, 1}), hands(kJokerHand)}); }
    static Bytes endRecord(const Bytes& own) { return joined({Bytes(96).array(48, 8, {-50, -50, 100}), hands(own)}); }
    // The record of a round already running, for a player who joins in the middle. Sitting out
    // sets byte 0 and clears the own chair's byte at offset 2.
    static Bytes playRecord(bool sitsOut)
    {
        return joined({Bytes(165).u8(0, sitsOut).raw(1, {1, !sitsOut, 1}).u16(63, 2), hands(kJokerHand)});
    }
};

TEST_F(SixSeat, PlaysRoundAfterRoundAgainstTheRobots)
{
    sitDown(kSixSeat);
    screen.advance(1);
    lookAt("six-1-waiting");
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(screen.tap("ready_btn"));
        ASSERT_TRUE(screen.waitFor("btn_tishi"));
        screen.tap("btn_tishi");
        if (round == 2) {
            screen.advance(1.5);
            lookAt("six-2-hint");
        }
        screen.tap("btn_tp");
        ASSERT_TRUE(screen.waitFor("ready_btn"));
        EXPECT_THAT(sentGame(1), SizeIs(round));
    }
    screen.advance(1);
    lookAt("six-3-result", kResultLook);

    screen.tap("back_btn");
    EXPECT_TRUE(screen.waitUntil([&] { return !isAtTable(); }, 5));
    EXPECT_THAT(leaveRequests(), ElementsAre(0));
}

/// The mean luminance, from 0 to 255, of the band of the screen up to 7 px around a node's box: where a mark that
/// says "chosen" shows.
double rimBrightnessOf(const support::Target& target)
{
    const engine::Image shot = engine::director().screenshot();
    const engine::Rect box = target.node()->worldBox();
    const engine::Rect visible = engine::director().visibleRect();
    const double scale = shot.width / visible.width;
    constexpr float kBand = 7;
    double sum = 0;
    int count = 0;
    for (float y = box.y - kBand; y < box.maxY() + kBand; ++y) {
        for (float x = box.x - kBand; x < box.maxX() + kBand; ++x) {
            if (box.contains({x + 0.5F, y + 0.5F}))
                continue;
            // World y grows upwards and picture rows grow downwards. At a scale of 1 and a height
            // of 720, y = 0 reads row 719, the last one, which is why 1 is added before the flip.
            const engine::Color pixel =
                shot.at(static_cast<int>(x * scale), static_cast<int>(shot.height - (y + 1) * scale));
            sum += 0.2126 * pixel.r + 0.7152 * pixel.g + 0.0722 * pixel.b;
            ++count;
        }
    }
    return sum / count;
}

TEST_F(SixSeat, TheChosenWayOfTurningCardsIsTheMarkedOne)
{
    sitAtScriptedTable(kSixSeat, 3);
    // Each button's surroundings differ, so each is held against itself when the other way is chosen.
    const double automaticChosen = rimBrightnessOf("btn_zdcp");
    const double byHandOther = rimBrightnessOf("btn_sdcp");
    screen.tap("btn_sdcp");
    const double byHandChosen = rimBrightnessOf("btn_sdcp");
    const double automaticOther = rimBrightnessOf("btn_zdcp");
    constexpr double kLit = 40;
    EXPECT_GT(automaticChosen, automaticOther + kLit);
    EXPECT_GT(byHandChosen, byHandOther + kLit);
    lookAt("six-7-by-hand", kResultLook);
    screen.tap("btn_zdcp");
    EXPECT_NEAR(rimBrightnessOf("btn_zdcp"), automaticChosen, 1);
}

TEST_F(SixSeat, TurnsTheCardsUpByHandAndOpensOnce)
{
    sitAtScriptedTable(kSixSeat, 3, {}, true);
    screen.tap("btn_sdcp");
    sendGame(100, startRecord());
    screen.advance(1.6);
    EXPECT_FALSE(screen.isShown("btn_tp"));
    screen.advance(0.3);
    EXPECT_TRUE(screen.isShown("seat1/banker"));
    EXPECT_THAT(faceUpCards(0), IsEmpty());

    // The first tap on a face-down card turns it up without selecting it; the second tap on the
    // same card selects it.
    tapCard(0x23);
    EXPECT_THAT(faceUpCards(0), ElementsAre(0x23));
    EXPECT_THAT(hand(0).getSelectCards(), IsEmpty());
    tapCard(0x23);
    EXPECT_THAT(hand(0).getSelectCards(), ElementsAre(0x23));
    screen.tap("btn_tishi");
    EXPECT_THAT(faceUpCards(0), ElementsAre(0x12, 0x01, 0x4E, 0x14, 0x23));
    EXPECT_THAT(glyphs("hand0"), ElementsAre(10, 7));

    // Opening by hand, then turning on trusteeship and outlasting the clock by waiting 31 seconds,
    // must still leave a single open message.
    screen.tap("btn_tp");
    screen.tap("tru_btn");
    screen.advance(31);
    EXPECT_THAT(sentGame(1), ElementsAre(kJokerHandOpened));
    sendGame(104, Bytes(2).u16(0, 0));
    EXPECT_TRUE(screen.isShown("seat5/opencard"));

    sendGame(103, endRecord(kJokerHand));
    EXPECT_FALSE(screen.isShown("tru_control"));
    EXPECT_THAT(glyphs("hand1"), ElementsAre(5, 11, 12));
    screen.advance(0.5);
    EXPECT_EQ(screen.textOf("seat1/score_atlas"), "/100");
}

TEST_F(SixSeat, TheClockOpensARestoredHandByTrusteeship)
{
    sitAtScriptedTable(kSixSeat, 3, {100, playRecord(false)}, true);
    EXPECT_THAT(faceUpCards(0), SizeIs(5));
    EXPECT_TRUE(screen.isShown("btn_tp"));
    // The clock gives 30 seconds: at 29 nothing has gone out, and by 30.5 the hand is opened in
    // the hint's order although no card was picked.
    screen.advance(29);
    EXPECT_THAT(sentGame(1), IsEmpty());
    screen.advance(1.5);
    EXPECT_THAT(sentGame(1), ElementsAre(kJokerHandOpened));
    lookAt("six-4-trusteeship");
    screen.tap("tru_control");
    EXPECT_FALSE(screen.isShown("tru_control"));
}

TEST_F(SixSeat, AWatcherOpensNothingAndPlaysTheNextRoundForReal)
{
    sitAtScriptedTable(kSixSeat, 3, {100, playRecord(true)});
    sendGame(102, hands(kNoHand));
    screen.advance(33);
    EXPECT_FALSE(screen.isShown("btn_tp"));
    screen.tap("tru_btn");
    EXPECT_THAT(sentGame(1), IsEmpty());

    sendGame(103, endRecord(kNoHand));
    // Seat 0 is the own chair and seat 2 is chair 3. Both have an empty hand in the end record, so
    // neither may show cards or a score.
    for (const int seat : {0, 2}) {
        EXPECT_THAT(faceUpCards(seat), IsEmpty());
        EXPECT_THAT(glyphs(hand(seat)), IsEmpty());
    }
    screen.tap("ready_btn");
    sendGame(100, startRecord());
    screen.tap("back_btn");
    EXPECT_EQ(popUpText(), "您正在游戏中，强行退出会被扣分，确实要强退吗？");
}

TEST_F(SixSeat, AnAntiCheatRoomRegroupsThePlayerUntilTheReadyClockRunsOut)
{
    sitDown(kSixSeat, standin::kAntiCheatRoom);
    standin::Table& table = servers.table();
    table.standUp(servers.player());
    ASSERT_TRUE(screen.waitForText("正在进行分组"));
    screen.advance(1);
    lookAt("six-5-grouping");
    table.seat(servers.player(), 0);
    ASSERT_TRUE(screen.waitFor("ready_btn"));

    // After 32 seconds the ready clock has run out. The same stand-up from the server now takes
    // the player away from the table instead of into a new group.
    screen.advance(32);
    table.standUp(servers.player());
    screen.advance(2);
    EXPECT_FALSE(isAtTable());
    EXPECT_FALSE(screen.showsText("正在进行分组"));
}

TEST_F(SixSeat, TheWidestAmountsKeepToTheirBoxes)
{
    servers.accounts().first().gold = kLeast;
    sitAtScriptedTable(kSixSeat, 6);
    for (const int chair : {0, 3, 5})
        changeGold(chair, kMost);
    for (const int chair : {2, 4})
        changeGold(chair, kLeast);
    sendGame(100, startRecord());
    screen.advance(3);
    sendGame(103, joined({Bytes(96).array(48, 8, {kMost, kLeast, kMost, kLeast, kMost, kLeast}), hands(kJokerHand)}));
    screen.advance(0.4);
    lookAt("six-6-widest", kResultLook);
    for (int seat = 0; seat < 6; ++seat) {
        expectWithin(engine::format("seat%d/coin_text", seat), engine::format("seat%d/head_bg", seat));
        expectWithin(engine::format("seat%d/score_atlas", seat), engine::format("seat%d/score_atlas", seat));
    }
}

TEST_F(SixSeat, BadRecordsChangeNothing)
{
    sitAtScriptedTable(kSixSeat, 3);
    // The records go wrong in different ways: one byte short of 38, 30 or 126, chair 6 where the
    // last is 5, a code that is no card in chair 0's hand, a gap in the middle of a hand, or one
    // byte where a chair number takes two.
    expectNoEffect({{100, startRecord().slice(0, 37)},
                    {100, startRecord().u16(0, 6)},
                    {100, startRecord().u8(9, 0x5F)},
                    {101, Bytes()},
                    {102, hands(kJokerHand).slice(0, 29)},
                    {102, hands(Bytes::of({1, 2, 0, 4, 5}))},
                    {103, endRecord(kJokerHand).slice(0, 125)},
                    {104, Bytes(1)},
                    {104, Bytes(2).u16(0, 6)},
                    {105, Bytes(4000)}});
}

} // namespace
