/*
 * Plays the reel machine through its screen: a test taps buttons, lets time pass, hands over the
 * dealer's messages by number and then reads texts, pictures and the requests that went out. All
 * tests but the last silence the dealer, so a spin (100), dice (103), a ring turn (105) or a ring
 * run (106) comes only when the test sends it. Requests add up over a test, so the expected counts
 * are running totals. Many expected figures follow from cell score times bet value times nine
 * lines.
 */
#include "engine/Clipping.h"
#include "engine/ui/Slider.h"
#include "tests/slots/SlotJourney.h"

#include <cmath>

using testing::ElementsAre;

namespace {

constexpr int kKind = 902;
constexpr float kStripRun = 1045;

/// Three heroes on the middle line.
Bytes spin(int64_t win, bool bonus = false)
{
    // The win fills bytes 0 to 7, the fifteen symbols follow row by row in bytes 8 to 22, and byte
    // 23 marks the bonus. The middle row reads 5, 5, 5, 6, 7, so its run of three starts at the
    // left. The last symbol, 200, lies far outside the symbols 0 to 8 that the rule tests use.
    return Bytes(25).i64(0, win).raw(8, {0, 1, 2, 0, 1, 5, 5, 5, 6, 7, 2, 3, 4, 2, 200}).u8(23, bonus ? 5 : 0);
}

/// A cell score of 10 and eight bet values, of which the first few are in use.
Bytes betLevels(int levels)
{
    // Eight 64-bit values from offset 5 fill the message exactly: 5 + 8 * 8 = 69. They are all
    // written whatever the count in byte 4 says, so a test can tell whether the machine keeps to
    // that count.
    return Bytes(69).i32(0, 10).u8(4, levels).array(5, 8, {1, 2, 5, 6, 7, 8, 9, 50'000});
}

class ReelTest : public SlotJourney {
protected:
    void sitAtScriptedMachine(int levels = 3)
    {
        // The script has to stand before the player sits down, so that the machine finds its bet
        // levels on entering.
        servers.silenceDealer(kKind, {0, betLevels(levels)});
        sitDown(kKind);
    }

    size_t starts() { return sent(Line::Room, 100, 2).size(); }
    // A start by hand sends a collect, and so does leaving the double-up. The automatic spins that
    // follow on their own send none.
    size_t collects() { return sentGame(4).size(); }

    /// Where the strip of a spinning cell stands on the screen, along the run of the strip.
    float stripPhase(int column, int row) const
    {
        const engine::Node* holder = screen.find(engine::format("Node_%d_%d", column, row));
        const auto& strip = *holder->children().at(0)->children().at(0);
        // std::fmod keeps the sign of its dividend, so ten runs are added first to keep the phase
        // positive. A strip at y = -45 gives 10405, and so the phase 1000 instead of -45.
        return std::fmod(strip.parent()->convertToWorld(strip.position()).y + 10 * kStripRun, kStripRun);
    }

    int shown(const std::string& picture) const
    {
        // Matches any part of a picture's name, so "PrizeLine" counts every line while
        // "PrizeLine/00" counts one.
        return std::ranges::count_if(screen.pictures(),
                                     [&](const std::string& name) { return name.find(picture) != std::string::npos; });
    }

    void winAndOpenDice(int64_t win = 7)
    {
        // The reels must be at rest here, because a tap on Start during a spin stops the reels
        // instead of asking for a new one. A failed ASSERT leaves only this helper, and the
        // calling test runs on.
        screen.tap("Button_Start");
        sendGame(100, spin(win));
        ASSERT_TRUE(waitUntilEnabled("Button_Game2"));
        screen.tap("Button_Game2");
    }

    /// The mean luminance of what is drawn in a button's box, from 0 to 255.
    double brightnessOf(const char* name) const
    {
        const engine::Image shot = engine::director().screenshot();
        const engine::Rect box = screen.find(name)->worldBox();
        const engine::Rect visible = engine::director().visibleRect();
        const double scale = shot.width / visible.width;
        double sum = 0;
        int count = 0;
        // World y grows upwards and image rows grow downwards, so the top edge of the box gives
        // the first row. With scale 2 and a shot 1440 pixels high, a box from y = 100 to 150
        // covers rows 1140 to 1239.
        for (int y = static_cast<int>(shot.height - box.maxY() * scale); y < shot.height - box.y * scale; ++y) {
            for (int x = static_cast<int>(box.x * scale); x < box.maxX() * scale; ++x) {
                const engine::Color pixel = shot.at(x, y);
                // The three weights add up to 1, so pure white comes out as 255.
                sum += 0.2126 * pixel.r + 0.7152 * pixel.g + 0.0722 * pixel.b;
                ++count;
            }
        }
        return sum / count;
    }

    /// The server's word that it has paid the player.
    void payOut(int64_t amount)
    {
        servers.table().settle(servers.player(), amount);
        settle();
    }

    /// Guesses, and lets the wait for the dice give up; the server hears that the double-up is left.
    void giveUpOnTheDice()
    {
        const size_t collected = collects();
        ASSERT_TRUE(waitUntilEnabled("Button_big"));
        screen.tap("Button_big");
        // The wait must still stand after 29 s and be over after 30.1 s, which pins the limit
        // between the two.
        screen.advance(29);
        EXPECT_TRUE(screen.showsPicture("waiting.png"));
        screen.advance(1.1);
        EXPECT_EQ(popUpText(), "服务器连接超时，请稍后重试");
        screen.tap("pop_ensure");
        ASSERT_TRUE(screen.waitFor("Button_Start"));
        screen.finishTransition();
        EXPECT_EQ(collects(), collected + 1);
    }

    // The result holds the two dice in bytes 0 and 1 and the 64-bit win from byte 2. A win of 0 is
    // a lost roll.
    void guessBig(const Bytes& result)
    {
        ASSERT_TRUE(waitUntilEnabled("Button_big"));
        screen.tap("Button_big");
        EXPECT_TRUE(screen.showsPicture("waiting.png")) << "the hall's wait stands until the dice come";
        lookAt("reel_dice_wait");
        sendGame(103, result);
        EXPECT_FALSE(screen.showsPicture("waiting.png"));
    }
};

TEST_F(ReelTest, OneStartSpinsAndMarksTheWinningLine)
{
    servers.silenceDealer(kKind);
    sitDown(kKind);
    // No bet levels have arrived yet, so these buttons have nothing to choose from and must leave
    // the text empty.
    for (const char* button : {"Button_Max", "Button_Add"}) {
        screen.tap(button);
        EXPECT_EQ(screen.textOf("Text_yafen"), "") << button << " before the bets are known";
    }
    send(Line::Room, 100, 101, betLevels(3));
    support::expectReadable("reel waiting");
    for (const char* button : {"Button_Sub", "Button_Max", "Button_Add"})
        screen.tap(button);
    // Three levels make 5 the highest bet: 10 * 5 * 9 lines = 450. The Add that comes after Max
    // must neither go past the third value nor wrap round to the first.
    EXPECT_EQ(figure("Text_zongyafen"), 450);
    // The first tap asks for a spin; the other four come before the answer and must not ask again.
    // The request carries the index of the bet, 2 for the third level, and not its value.
    for (const char* button : {"Button_Start", "Button_Start", "Button_Auto", "Button_Start", "Button_Auto"})
        screen.tap(button);
    EXPECT_THAT(sent(Line::Room, 100, 2), ElementsAre(Bytes(8).u32(0, 2)));
    EXPECT_EQ(collects(), 1U);
    expectNoEffect({{100, spin(INT64_MAX)}, {103, Bytes(10)}}, {{100, spin(750)}});

    sendGame(100, spin(750));
    // Each column spins a strip of its own, whose rows run on as one picture.
    // Runs end on whole frames and a jump back to the start takes one, so the rows of a column may drift apart by
    // up to two frames' run between their jumps; strips in step would stand a row (124) apart.
    constexpr float kWrapLag = 64;
    screen.advance(0.25);
    const auto window = [&](int column, int row) {
        const auto& cell = dynamic_cast<const engine::ClipRect&>(
            *screen.find(engine::format("Node_%d_%d", column, row))->children().at(0));
        return cell.toWorld().apply(cell.region());
    };
    for (int column = 0; column < 5; ++column) {
        // Row 0 is the top row, so the lower edge of each window has to meet the upper edge of the
        // next one down.
        for (int row = 1; row < 3; ++row)
            EXPECT_NEAR(window(column, row - 1).y, window(column, row).maxY(), 0.5)
                << "no seam between the windows of column " << column << " above row " << row;
        for (int row = 1; row < 3; ++row)
            EXPECT_NEAR(stripPhase(column, row), stripPhase(column, 0), kWrapLag) << column << ", " << row;
        // Compares each pair of columns once.
        for (int left = 0; left < column; ++left)
            EXPECT_GT(std::abs(stripPhase(column, 0) - stripPhase(left, 0)), 20) << left << " and " << column;
    }
    screen.advance(0.75);
    lookAt("reel_spinning");
    // This tap stops the running reels, which is why starts() is still 1 at the end.
    screen.tap("Button_Start");
    screen.advance(0.3);
    lookAt("reel_win");
    EXPECT_EQ(shown("PrizeLine/00"), 1);
    EXPECT_EQ(shown("game1_box"), 3);
    // Three of the fifteen cells are boxed as winners, which leaves twelve.
    EXPECT_EQ(shown("common_icon_1"), 12);
    ASSERT_TRUE(screen.waitFor("Text_Win"));
    EXPECT_EQ(figure("Text_Win"), 750);
    lookAt("reel_banner");
    EXPECT_EQ(starts(), 1U);
}

TEST_F(ReelTest, AutomaticPlayCountsDownAndEndsWithTheGold)
{
    // The count of 200 is far above the eight values sent, so the highest bet in reach is the
    // eighth value, 50'000.
    sitAtScriptedMachine(200);
    screen.tap("Button_Auto");
    sendGame(100, spin(0));
    screen.advance(3.2);
    EXPECT_EQ(shown("PrizeLine"), 0);
    screen.advance(0.5);
    EXPECT_EQ(starts(), 2U);

    sendGame(100, spin(10));
    ASSERT_TRUE(screen.waitForText("2s后"));
    // Switching automatic play off and on again within the countdown must neither start a spin at
    // once nor lose the one that is due.
    screen.tap("Button_Auto");
    screen.tap("Button_Auto");
    EXPECT_EQ(starts(), 2U);
    screen.advance(2.5);
    EXPECT_EQ(starts(), 3U);
    EXPECT_EQ(collects(), 1U);

    sendGame(100, spin(10));
    ASSERT_TRUE(screen.waitForText("3s后"));
    // The top bet costs 10 * 50'000 * 9 = 4'500'000, more than the player has. The refusal also
    // ends automatic play.
    screen.tap("Button_Max");
    screen.tap("Button_Start");
    EXPECT_EQ(popUpText(), "游戏币不足");
    // Longer than the 3 s countdown: had it gone on behind the pop-up, the count of starts below
    // would be 5 and not 4.
    screen.advance(4);
    screen.tap("pop_ensure");
    EXPECT_FALSE(screen.isShown("Sprite_Select"));
    screen.tap("Button_Min");
    screen.tap("Button_Start");
    EXPECT_EQ(starts(), 4U);

    // Automatic play stopped during the countdown still hears why the next spin could not be paid.
    screen.tap("Button_Auto");
    sendGame(100, spin(10));
    ASSERT_TRUE(screen.waitForText("3s后"));
    screen.tap("Button_Auto");
    screen.tap("Button_Max");
    screen.advance(3.5);
    EXPECT_EQ(popUpText(), "游戏币不足");
    EXPECT_EQ(starts(), 4U);
}

TEST_F(ReelTest, TheDiceAreTakenOrLost)
{
    sitAtScriptedMachine();
    winAndOpenDice();
    screen.finishTransition();
    screen.advance(1);
    // No shut button stands out lighter than its shut neighbours, as if it were chosen or live.
    constexpr double kAlike = 8;
    for (const char* guess : {"Button_middle", "Button_big"})
        EXPECT_NEAR(brightnessOf(guess), brightnessOf("Button_small"), kAlike) << guess;
    // Checked on one side only, as Go may well be darker than Get.
    EXPECT_LE(brightnessOf("Button_Go"), brightnessOf("Button_Get") + kAlike);
    screen.tap("Button_half");
    // Half of 7 is rounded down to 3, and the other 4 stay with the player.
    EXPECT_EQ(figure("Text_Yafen"), 3);
    expectNoEffect({{100, spin(1)}}, {{103, Bytes(10)}});
    guessBig(Bytes(10).u8(0, 4).u8(1, 6).i64(2, 6));
    screen.advance(2);
    lookAt("reel_dice");
    ASSERT_TRUE(waitUntilEnabled("Button_Go"));
    // Going on stakes the whole win of 6 without a new stake request, so request 1 is seen once
    // below although two guesses are sent.
    screen.tap("Button_Go");
    EXPECT_EQ(figure("Text_Yafen"), 6);
    // Faces 0 and 9 are not on a die, and no win is set: the roll must still be shown and count as
    // lost.
    guessBig(Bytes(10).u8(0, 0).u8(1, 9));
    ASSERT_TRUE(screen.waitFor("Button_Start"));
    // The 4 of the 7 that the half stake left out were paid out before the dice, and stand.
    EXPECT_EQ(screen.textOf("Text_Tips"), "恭喜中奖！");
    EXPECT_EQ(figure("Text_getCoins"), 4);
    EXPECT_FALSE(screen.isShown("Text_Win"));
    lookAt("reel_dice_lost");
    EXPECT_THAT(sentGame(1), ElementsAre(Bytes::of({0})));
    EXPECT_THAT(sentGame(2), ElementsAre(Bytes::of({2}), Bytes::of({2})));
    EXPECT_EQ(collects(), 2U);
    EXPECT_FALSE(isEnabled("Button_Game2"));

    winAndOpenDice();
    screen.tap("Button_double");
    // Doubling stakes 2 * 7 = 14, and the won roll pays 28.
    guessBig(Bytes(10).u8(0, 4).u8(1, 6).i64(2, 28));
    ASSERT_TRUE(waitUntilEnabled("Button_Get"));
    screen.tap("Button_Get");
    ASSERT_TRUE(screen.waitFor("Button_Start"));
    EXPECT_EQ(collects(), 4U);
    EXPECT_EQ(screen.textOf("Text_Tips"), "恭喜中奖！");
    EXPECT_EQ(figure("Text_getCoins"), 28);

    winAndOpenDice();
    screen.finishTransition();
    screen.pressBack();
    EXPECT_TRUE(hasLeft());
}

TEST_F(ReelTest, DiceThatComeLateStillDecideTheStake)
{
    sitAtScriptedMachine();
    const int64_t gold = servers.accounts().first().gold;
    // Half of 40 is staked, and the server pays the other half out at once.
    winAndOpenDice(40);
    screen.tap("Button_half");
    payOut(20);
    giveUpOnTheDice();
    EXPECT_EQ(figure("Text_getCoins"), 20) << "what was paid out stands";
    EXPECT_EQ(screen.textOf("Text_Tips"), "比倍押注20，等待结果");
    EXPECT_FALSE(screen.isShown("Node_Tips"));
    EXPECT_FALSE(isEnabled("Button_Game2")) << "the staked half is not the player's to double again";
    lookAt("reel_dice_gave_up");

    // The dice come 40 s after the guess, and win.
    screen.advance(10);
    // The 20 paid out before and the 40 won now make 60. payOut then moves the account by the same
    // 40, so the gold on the screen agrees with the server's.
    sendGame(103, Bytes(10).u8(0, 4).u8(1, 6).i64(2, 40));
    payOut(40);
    EXPECT_EQ(figure("Text_getCoins"), 60);
    EXPECT_EQ(screen.textOf("Text_Tips"), "比倍赢得40");
    EXPECT_EQ(figure("Text_Coins"), gold + 60);
    lookAt("reel_dice_late_win");
    // The same roll once more is nothing new, and the next spin starts from the gold the server says.
    sendGame(103, Bytes(10).u8(0, 4).u8(1, 6).i64(2, 40));
    EXPECT_EQ(figure("Text_getCoins"), 60);
    const size_t collected = collects();
    screen.tap("Button_Start");
    EXPECT_EQ(collects(), collected + 1);
    EXPECT_EQ(starts(), 2U);
    sendGame(100, spin(0));
    EXPECT_EQ(figure("Text_getCoins"), 0);
    EXPECT_EQ(figure("Text_Coins"), gold + 60);

    // After a won roll all of it is at stake again; the player spins on before the dice come, and they lose.
    screen.advance(4);
    winAndOpenDice(7);
    screen.tap("Button_all");
    guessBig(Bytes(10).u8(0, 4).u8(1, 6).i64(2, 14));
    ASSERT_TRUE(waitUntilEnabled("Button_Go"));
    screen.tap("Button_Go");
    giveUpOnTheDice();
    EXPECT_EQ(figure("Text_getCoins"), 0);
    EXPECT_EQ(screen.textOf("Text_Tips"), "比倍押注14，等待结果");
    screen.tap("Button_Start");
    sendGame(100, spin(9));
    // The late loss settles the old stake of 14 and must leave the new spin's win of 9 alone,
    // which shows once the reels stop.
    sendGame(103, Bytes(10).u8(0, 1).u8(1, 1).i64(2, 0));
    EXPECT_EQ(screen.textOf("Text_Tips"), "比倍押注14已输");
    lookAt("reel_dice_late_loss");
    EXPECT_EQ(figure("Text_getCoins"), 0) << "the spin on the reels has not stopped yet";
    screen.advance(3.5);
    EXPECT_EQ(figure("Text_getCoins"), 9);
    EXPECT_EQ(sentGame(1).size(), 2U);

    // Dice that no guess waits for are not the next double-up's.
    ASSERT_TRUE(waitUntilEnabled("Button_Game2"));
    screen.tap("Button_Game2");
    screen.finishTransition();
    // The double-up is open but nothing has been guessed, so the stake buttons must stay live and
    // no dice appear.
    sendGame(103, Bytes(10).u8(0, 6).u8(1, 6).i64(2, 18));
    screen.advance(2);
    EXPECT_TRUE(isEnabled("Button_all"));
    EXPECT_FALSE(screen.isShown("Node_saizi"));
}

TEST_F(ReelTest, TheRingWaitsForItsRecordsAndReturns)
{
    sitAtScriptedMachine();
    screen.tap("Button_Auto");
    sendGame(100, spin(0, true));
    ASSERT_TRUE(screen.waitFor("Text_On"));
    EXPECT_EQ(sentGame(3).size(), 1U);
    expectNoEffect({}, {{105, Bytes(13)}});
    // The four ring reels come first, then the mark for the end in byte 4 and the win from byte 5.
    // Three alike from the left light the left lamp.
    sendGame(105, Bytes(13).raw(0, {7, 7, 7, 2}).i64(5, 1'800));
    screen.advance(2);
    EXPECT_TRUE(screen.isShown("Node_TimeL"));

    sendGame(106, Bytes(13).u8(0, 15).i64(5, 900));
    sendGame(106, Bytes(13).u8(0, 5));
    // Place 99 is not on the ring, and its win of 1 must not count: the total below is 1'000'000 +
    // 1'800 + 900.
    sendGame(106, Bytes(13).u8(0, 99).i64(5, 1));
    ASSERT_TRUE(screen.waitFor("game3_times_3"));
    lookAt("reel_ring");
    EXPECT_EQ(figure("Text_Coins"), 1'002'700);
    screen.advance(10);
    EXPECT_TRUE(screen.isShown("spr_icon_5"));
    EXPECT_EQ(shown("game3/light"), 1);
    EXPECT_TRUE(sentGame(5).empty());

    // Only this mark in byte 4 ends the ring. The ten idle seconds before it must not, and the
    // leaving request 5 goes out once.
    sendGame(105, Bytes(13).u8(4, 1));
    ASSERT_TRUE(screen.waitFor("Button_Start"));
    EXPECT_EQ(sentGame(5).size(), 1U);
    screen.tap("Button_Start");
    EXPECT_EQ(starts(), 2U);
}

TEST_F(ReelTest, AnUnansweredRingGivesUpAfterHalfAMinute)
{
    sitAtScriptedMachine();
    const auto enterRing = [this] {
        screen.tap("Button_Start");
        sendGame(100, spin(0, true));
        ASSERT_TRUE(screen.waitFor("Text_On"));
        screen.finishTransition();
    };
    const auto giveUp = [this] {
        screen.advance(29);
        // An empty string is still a value, unlike the std::nullopt expected below once a turn has
        // come.
        EXPECT_EQ(popUpText(), "");
        screen.advance(1.1);
        EXPECT_EQ(popUpText(), "服务器连接超时，请稍后重试");
        screen.advance(0.5);
        lookAt("reel_ring_gave_up");
        screen.tap("pop_ensure");
        screen.finishTransition();
        EXPECT_TRUE(screen.isShown("Button_Start"));
        EXPECT_FALSE(screen.isShown("Text_On"));
    };

    // No turn comes; then a turn comes but its run does not.
    enterRing();
    giveUp();
    enterRing();
    sendGame(105, Bytes(13).raw(0, {7, 7, 7, 2}).i64(5, 1'800));
    EXPECT_EQ(popUpText(), std::nullopt);
    // With these 1.5 s the pop-up is still without its message 30.5 s after the turn came, so the
    // limit does not count from the turn's arrival.
    screen.advance(1.5);
    giveUp();
    // A run that comes after giving up must not bring the ring back or send its leaving request.
    sendGame(106, Bytes(13).u8(0, 5));
    EXPECT_EQ(sentGame(3).size(), 2U);
    EXPECT_TRUE(sentGame(5).empty());
    screen.tap("Button_Start");
    EXPECT_EQ(starts(), 3U);
}

TEST_F(ReelTest, TheRingPlaysForTheBetThatWasPaid)
{
    sitAtScriptedMachine();
    screen.tap("Button_Start");
    sendGame(100, spin(0, true));
    // Raises the chosen bet to 450 while the spin that was paid with 10 * 1 * 9 = 90 is still
    // running.
    screen.tap("Button_Max");
    ASSERT_TRUE(screen.waitFor("Text_On"));
    EXPECT_EQ(figure("Text_On"), 90);
    // Four alike pay 500 times the bet: 90 * 500 = 45'000. They light the middle lamp alone,
    // although three from the right match too.
    sendGame(105, Bytes(13).raw(0, {7, 7, 7, 7}).i64(5, 45'000));
    EXPECT_TRUE(screen.isShown("Node_TimeM"));
    EXPECT_FALSE(screen.isShown("Node_TimeR"));
}

TEST_F(ReelTest, DoublingBeyondTheGoldLeavesTheChoiceOpen)
{
    sitAtScriptedMachine();
    // Doubling would stake 1'000'002, just over the million the player holds. The refused choice
    // must send nothing, so only the later one is seen.
    winAndOpenDice(500'001);
    screen.tap("Button_double");
    EXPECT_EQ(popUpText(), "游戏币不足, 请选择其他倍率");
    screen.tap("pop_ensure");
    screen.tap("Button_all");
    EXPECT_THAT(sentGame(1), ElementsAre(Bytes::of({1})));
    EXPECT_EQ(figure("Text_Yafen"), 500'001);
}

TEST_F(ReelTest, AFullScreenLightsEveryCellButOnlyWithAWin)
{
    sitAtScriptedMachine();
    // Mixed weapons, of which no line has three alike.
    Bytes weapons = Bytes(25).raw(8, {0, 1, 2, 0, 1, 0, 1, 2, 0, 1, 0, 1, 2, 0, 1});
    // Each column holds one symbol, so every line reads 0, 1, 2, 0, 1. The full screen of one
    // group pays 15 times the bet of 90, which is 1'350.
    for (const auto& [win, lit] : {std::pair{0, 0}, {1'350, 15}}) {
        screen.tap("Button_Start");
        sendGame(100, weapons.i64(0, win));
        screen.tap("Button_Start");
        screen.advance(0.7);
        EXPECT_EQ(shown("game1_box"), lit);
        EXPECT_EQ(shown("PrizeLine"), 0);
        EXPECT_EQ(shown("common_icon_1"), 0);
    }
}

TEST_F(ReelTest, PlaysAgainstTheDealerAndLeavesByTheMenu)
{
    sitDown(kKind);
    screen.tap("Button_Auto");
    // The live dealer may deal a bonus at any spin, so the wait ends at the fourth start or at the
    // ring, whichever comes first.
    ASSERT_TRUE(screen.waitUntil([this] { return starts() == 4 || screen.isShown("Text_On"); }));
    ASSERT_TRUE(screen.waitFor("Button_Auto"));
    screen.tap("Button_Auto");
    screen.advance(40);
    EXPECT_EQ(figure("Text_Coins"), servers.accounts().first().gold);

    screen.tap("Button_show");
    screen.advance(0.6);
    screen.tap("Button_help");
    lookAt("reel_help");
    screen.advance(12.1);
    screen.tap("Button_setting");
    screen.tap("Button_Quit");
    lookAt("reel_settings");
    for (const char* slider : {"Slider_Effect", "Slider_Music"}) {
        const auto* shut = screen.find<engine::ui::Slider>(slider);
        EXPECT_FALSE(shut->isEnabled() || shut->isBright()) << slider << " looks live while the sound is off";
    }
    // Changes the setting in memory only; reading the configuration must bring the mute back,
    // which shows that it was stored.
    HallDataMgr::getInstance().mute = false;
    HallDataMgr::getInstance().readConfig();
    EXPECT_TRUE(HallDataMgr::getInstance().mute);
    screen.tap("Button_OK");
    screen.tap("Button_back");
    EXPECT_TRUE(hasLeft());
}

} // namespace
