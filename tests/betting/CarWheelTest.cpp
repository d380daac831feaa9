/*
 * Plays a wheel betting table through its screen and checks what it shows, what it sends to the
 * server and how it treats malformed records. Tests with a live dealer sit down and wait for the
 * phases to come round. Scripted ones silence the dealer first and then send each phase change,
 * bet echo and result themselves, so the outcome is known beforehand. Small builders lay out the
 * binary records by byte offset, and the bet record serves as the expected value for what the
 * client sent. One test works on the bet arithmetic alone, without a table.
 */
#include "engine/Audio.h"
#include "table/betting/wheel/LogoRules.h"
#include "tests/betting/CardBettingJourney.h"

using namespace engine;
using standin::Bytes;
using standin::kNone;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int kKind = 601;

// Areas count from 1 on the wire while the logos on the screen count from 0, so a tap on logo 4
// must arrive as bet(5, amount). The area takes one byte and the amount the next eight, which
// makes the nine.
Bytes bet(int area, int64_t amount)
{
    return Bytes(9).u8(0, area).i64(1, amount);
}

// The chair comes first here, so area and amount sit two bytes later than in the client's own bet:
// 2 + 1 + 8 = 11 bytes.
Bytes echo(int chair, int area, int64_t amount)
{
    return Bytes(11).u16(0, chair).u8(2, area).i64(3, amount);
}

// The own result stands at byte 22 and its negative at byte 2. The 777 at byte 10 is a marker that
// the banker's score on the screen is compared with. The record ends exactly with the own result,
// 22 + 8 = 30, so cutting one byte damages it.
Bytes endAt(int position, int64_t ownResult = 0)
{
    return Bytes(30).u8(0, 15).u8(1, position).i64(2, -ownResult).i64(10, 777).i32(18, 2).i64(22, ownResult);
}

class CarWheel : public CardBettingJourney {
protected:
    // The kNone at byte 9 leaves the table without a player as banker, so a test can hand out the
    // bank itself.
    void sitInFreeTime() { sitAtScriptedTable(kKind, {0, Bytes(626).u8(0, 5).u16(9, kNone).i32(622, 1)}); }
    // The step of 1.2 seconds lets the bet panel finish its move before a test goes on.
    void startBetting(int64_t limit, int banker = kNone)
    {
        sendGame(100, Bytes(19).u16(0, banker).i64(10, limit).u8(18, 15));
        screen.advance(1.2);
    }
    void freeTime() { sendGame(99, Bytes(1).u8(0, 5)); }
    // Being shown is not enough, because the panel is visible while it still moves. Only at x 690
    // has it reached its place.
    bool betPanelArrives()
    {
        return screen.waitUntil(
            [this] { return screen.isShown("betBg") && screen.find("betBg")->position().x == 690; });
    }
    void tapLogo(int logo) { screen.tap("autoLogoBg" + std::to_string(logo) + "/autoLogobtn"); }
    std::string pictureOf(const std::string& name) { return screen.find<Sprite>(name)->pictureName(); }

    /// The positions that show the light's head.
    std::vector<int> litPositions()
    {
        std::vector<int> lit;
        // The nodes are found by tag, 2001 to 2016, so position 9 is tag 2009. The result is a
        // list so that a second light left on would fail the comparison.
        for (int position = 1; position <= 16; ++position) {
            if (screen.isShown(2000 + position))
                lit.push_back(position);
        }
        return lit;
    }
};

TEST(CarWheelRules, ABetMustFitTheLimitAndTheGold)
{
    // With 80,000 confirmed, a bet of 10,000 needs gold for 90,000 in total, so 89,999 is one
    // short. Two such bets then reach the limit of 100,000 exactly and a third is refused.
    table::wheel::LogoBets bets{.limit = 100'000};
    bets.confirm(0, 80'000);
    EXPECT_FALSE(bets.place(1, 10'000, 9'999));
    EXPECT_FALSE(bets.place(1, 10'000, 89'999));
    EXPECT_TRUE(bets.place(1, 10'000, 500'000));
    EXPECT_TRUE(bets.place(1, 10'000, 500'000));
    EXPECT_FALSE(bets.place(1, 10'000, 500'000));
    // The echo raises the confirmed sum to 90,000 and drops the unconfirmed 20,000. One more bet
    // therefore fits at exactly 100,000; had the pending bets been kept, it would be refused.
    bets.confirm(1, 10'000);
    EXPECT_TRUE(bets.place(1, 10'000, 500'000)) << "an echo forgets the bets that are still on their way";
    // The plain product would overflow 64 bits, so the result has to be capped.
    EXPECT_LE(table::wheel::timesRatio(INT64_MAX, INT32_MAX), table::betting::kLargestAmount);
}

TEST_F(CarWheel, TheBankersGoldFollowsTheRounds)
{
    sitDown(kKind);
    const auto banker = [this](const char* text) { return screen.textOf(std::string("bankInfoBg/") + text); };
    // The table opens with the system as banker. The test can only follow a player's gold once a
    // robot has taken the bank.
    ASSERT_TRUE(screen.waitUntil([&] { return banker("nickName") != "系统坐庄"; }));
    const standin::Player* robot = nullptr;
    // The screen gives only a nickname, so the robot is looked up by it. The same robot has to
    // keep the bank for both rounds, as the pointer is not looked up again.
    for (const standin::Player* player : servers.table().players()) {
        if (player->robot && banker("nickName") == player->account.nick)
            robot = player;
    }
    ASSERT_TRUE(robot);
    for (int round = 0; round < 2; ++round) {
        // The account changes when the round is paid, which is before the panel has to show it.
        // The comparison therefore waits for the next betting phase.
        const int64_t before = robot->account.gold;
        ASSERT_TRUE(screen.waitUntil([&] { return robot->account.gold != before; }));
        ASSERT_TRUE(betPanelArrives());
        EXPECT_EQ(banker("chipNum"), std::to_string(robot->account.gold));
    }
}

TEST_F(CarWheel, TheOwnBankShowsTheOwnGold)
{
    sitDown(kKind);
    screen.advance(1);
    screen.tap("applyBankBtn");
    // A reference, so later reads see the gold as the server changes it, whereas the amount kept
    // below as before is a copy.
    const standin::Account& own = servers.player().account;
    ASSERT_TRUE(screen.waitUntil([&] { return screen.textOf("bankInfoBg/nickName") == own.nick; }));
    const int64_t before = own.gold;
    const std::string shownBefore = screen.textOf("bankInfoBg/chipNum");
    ASSERT_TRUE(screen.waitUntil([&] { return own.gold != before; }));
    // The room tells the own new gold when it pays, while the light still runs: the panel keeps it until the light
    // stops, so as not to tell the outcome early, and then shows it without waiting for the next round's start.
    settle();
    // Guards the next check: once the result is up, the old amount would no longer be expected.
    ASSERT_FALSE(screen.isShown("resultBg"));
    EXPECT_EQ(screen.textOf("bankInfoBg/chipNum"), shownBefore);
    ASSERT_TRUE(screen.waitFor("resultBg"));
    EXPECT_EQ(screen.textOf("bankInfoBg/chipNum"), std::to_string(own.gold));
    lookAt("car_own_bank_paid");
}

TEST_F(CarWheel, PlaysTwoRoundsAndLeaves)
{
    sitDown(kKind);
    screen.tap("recordBtn");
    lookAt("car_free");
    ASSERT_TRUE(betPanelArrives());
    // Logo 4 gets the chip of 10,000 that is selected from the start. The button after it switches
    // to 100,000 for logo 0.
    tapLogo(4);
    screen.tap("betBtn1");
    tapLogo(0);
    screen.advance(3);
    EXPECT_FALSE(isEnabled("betBtn3"));
    EXPECT_EQ(screen.textOf("autoLogoBg0/myBetNum"), "100000");
    lookAt("car_betting");
    screen.tap("ensureBtn");
    // The records keep the order of the taps, so area 5 comes before area 1.
    EXPECT_THAT(sentGame(11), ElementsAre(bet(5, 10'000), bet(1, 100'000)));

    screen.advance(1.2);
    EXPECT_FALSE(screen.isShown("betBg"));
    screen.drag(Vec2(700, 330), {-120, 0});
    ASSERT_TRUE(betPanelArrives());
    ASSERT_TRUE(screen.waitFor("resultBg"));
    settle();
    lookAt("car_result");
    EXPECT_NE(servers.accounts().first().gold, 1'000'000);
    EXPECT_EQ(screen.textOf("buttomBg/goldNum"), std::to_string(servers.accounts().first().gold));

    // Forgets the first round's records, so that the next check sees only what the repeat sends.
    servers.clearReceived();
    ASSERT_TRUE(betPanelArrives());
    screen.tap("continueBetBtn");
    // The repeat goes by area, not by the order of the first round's taps: area 1 now comes before
    // area 5.
    EXPECT_THAT(sentGame(11), ElementsAre(bet(1, 100'000), bet(5, 10'000)));
    EXPECT_EQ(sent(Line::Room, 3, 11).size(), 99U);
    EXPECT_EQ(sent(Line::Login, 3, 165).size(), 1U);
    screen.tap("rightTopBg/exitBtn");
    EXPECT_EQ(popUpText(), "您正在游戏中,强行退出会被扣分,确定要强退吗?");
    screen.tap(0);
    EXPECT_TRUE(reachesRoomList());
}

TEST_F(CarWheel, LightStopsOnTheServersPositionAndEachWinIsRecordedOnce)
{
    sitInFreeTime();
    screen.tap("recordBtn");
    // Fills the history with eight entries of one byte each, from byte 56 to the end of the
    // record.
    sendGame(106, Bytes(64).array(56, 1, {1, 2, 3, 4, 5, 6, 7, 9}));
    for (const int position : {1, 9, 16}) {
        sendGame(102, endAt(position, -300));
        ASSERT_TRUE(screen.waitFor("resultBg"));
        EXPECT_THAT(litPositions(), ElementsAre(position));
        // A loss is written with a slash before its digits where a minus would be expected.
        EXPECT_EQ(screen.textOf("myDecreaseNum"), "/300");
        EXPECT_EQ(screen.textOf("bankInfoBg/scoreNum"), "777");
        // Free time is announced twice on purpose. The second record must not count the same win
        // again, or three rounds would push the history on by six entries instead of three.
        freeTime();
        freeTime();
    }
    EXPECT_EQ(pictureOf("recordImg0"), "studioUi/record6.png");
    EXPECT_EQ(pictureOf("recordImg7"), "studioUi/record5.png");
    screen.tap("headBtn");
    // Three rounds at -300 each; the repeated free time records must not add to the sum.
    EXPECT_EQ(screen.textOf("userInfoBg/scoreNum"), "-900");
    lookAt("car_own_panel");

    sendGame(102, endAt(5));
    // Two seconds in, the light is still running when free time cuts it off. The ten seconds
    // afterwards give a run that was not ended the time to light a position.
    screen.advance(2);
    freeTime();
    screen.advance(10);
    EXPECT_TRUE(litPositions().empty()) << "free time ends a run";
}

TEST_F(CarWheel, RestoresBetsByTheRatioAndCancelWithdrawsNothing)
{
    // The ratio of 10 in the last four bytes scales the bets: 9,000 in total and 4,000 of the
    // player's own appear as 90000 and 40000. Chair 2 at byte 169 is the banker.
    Bytes scene = Bytes(804).i64(8, 9'000).i64(80, 4'000).i64(144, 50'000).u16(169, 2).u8(222, 9).i32(800, 10);
    sitAtScriptedTable(kKind, {100, scene});
    EXPECT_EQ(screen.textOf("autoLogoBg0"), "90000 40000");
    EXPECT_EQ(screen.textOf("bankInfoBg/nickName"), servers.table().at(2)->account.nick);
    EXPECT_FALSE(isEnabled("applyBankBtn"));
    // This chip is worth 100,000, as the two-round test shows, more than the 50,000 the scene
    // carries at byte 144.
    EXPECT_FALSE(isEnabled("betBtn1"));

    // Two taps, yet one bet goes out: 40,000 plus 10,000 makes 50,000, and a second chip would
    // pass that.
    tapLogo(0);
    tapLogo(0);
    // The echo is scaled as well: 1,000 becomes 10,000 and is added to both figures.
    sendGame(101, echo(0, 1, 1'000));
    EXPECT_EQ(screen.textOf("autoLogoBg0"), "100000 50000");
    // Only the own figure goes back, from 50,000 to 40,000. The total stays and no further bet
    // record is sent.
    screen.tap("cancelBetBtn");
    EXPECT_EQ(screen.textOf("autoLogoBg0"), "100000 40000");
    EXPECT_THAT(sentGame(11), ElementsAre(bet(1, 10'000)));
}

TEST_F(CarWheel, AppliesForTheBankHoldsItAndLosesIt)
{
    sitInFreeTime();
    screen.tap("applyBankBtn");
    EXPECT_EQ(sentGame(12).size(), 1U);
    // The player has chair 0, so one of the two applicants is the player and the other a robot.
    for (const int chair : {0, 1})
        sendGame(103, Bytes(2).u16(0, chair));
    lookAt("car_applicants");
    const std::string name = servers.accounts().first().nick;
    EXPECT_THAT(screen.textOf("bankListView"), HasSubstr(name));
    // The same button now withdraws: with the player on the list of applicants it sends 13 instead
    // of 12.
    screen.tap("applyBankBtn");
    EXPECT_EQ(sentGame(13).size(), 1U);

    // Taking the bank also strikes the new banker off the list of applicants.
    sendGame(104, Bytes(2).u16(0, 0));
    EXPECT_EQ(screen.textOf("bankInfoBg/nickName"), name);
    EXPECT_THAT(screen.textOf("bankListView"), Not(HasSubstr(name)));
    // The player's own chair is named as banker, and a banker can neither bet nor apply again.
    startBetting(1'000'000, 0);
    for (const char* button : {"applyBankBtn", "betBtn0", "autoLogobtn"})
        EXPECT_FALSE(isEnabled(button)) << button;

    sendGame(104, Bytes(2).u16(0, kNone));
    EXPECT_EQ(screen.textOf("bankInfoBg/nickName"), "系统坐庄");
    screen.tap("applyBankBtn");
    // The count includes the first application, since the received records were not cleared in
    // between.
    EXPECT_EQ(sentGame(12).size(), 2U);
}

TEST_F(CarWheel, PlayerListFollowsTheTableAndTheBankNeedsAnAccount)
{
    sitInFreeTime();
    standin::Player& robot = *servers.table().at(1);
    screen.tap("userListBtn");
    lookAt("car_players");
    screen.tap(static_cast<int>(robot.account.userId));
    // A change of phase must not disturb the panel that is open for the robot.
    freeTime();
    EXPECT_EQ(screen.textOf("userInfoBg/goldNum"), std::to_string(robot.account.gold));
    screen.tap("userInfoBg/exitBtn");
    // Copied, because the text is still needed after the robot has stood up.
    const std::string name = robot.account.nick;
    EXPECT_TRUE(screen.showsText(name));
    servers.table().standUp(robot);
    settle();
    EXPECT_FALSE(screen.showsText(name));
    screen.tap("bg/exitBtn");

    screen.tap("bankBtn");
    EXPECT_EQ(popUpText(), "请先开通银行");
    screen.tap(0);
    // Opens the bank on the client alone, without a new login, so the same button now leads to the
    // panel instead of the notice.
    HallDataMgr::getInstance().bankEnabled = true;
    screen.tap("bankBtn");
    EXPECT_TRUE(screen.isShown(31));
}

TEST_F(CarWheel, SoundButtonMutesAndTheMuteIsKept)
{
    sitInFreeTime();
    auto& hall = HallDataMgr::getInstance();
    // The first tap mutes and the second brings the sound back, so both values are saved and read
    // once.
    for (const bool muted : {true, false}) {
        screen.tap("soundBtn");
        EXPECT_EQ(hall.mute, muted);
        EXPECT_EQ(audio().musicVolume(), muted ? 0 : 1);
        EXPECT_EQ(audio().effectsVolume(), muted ? 0 : 1);
        // What the login screen reads when the player comes back.
        hall.mute = !muted;
        // The flag was just turned to the opposite value, so only a value that the tap really
        // saved can put it right.
        hall.readConfig();
        EXPECT_EQ(hall.mute, muted);
    }
}

TEST_F(CarWheel, IgnoresBadRecords)
{
    sitInFreeTime();
    startBetting(1'000'000);
    // The betting phase is open, so each record fails for its own flaw and not for its timing.
    // Some are a byte short; others name chair 100, areas 0 and 9 or positions 0 and 17, which lie
    // just outside the valid ranges, or an amount too large to add up.
    expectIgnored({{99, {}},
                   {100, Bytes(18)},
                   {100, Bytes(19).u16(0, 100)},
                   {101, echo(0, 0, 5)},
                   {101, echo(0, 9, 5)},
                   {101, echo(100, 1, 5)},
                   {101, echo(0, 1, INT64_MAX)},
                   {102, endAt(0)},
                   {102, endAt(17)},
                   {102, endAt(1).slice(0, 29)},
                   {103, Bytes(1)},
                   {104, Bytes(2).u16(0, 100)}});
}

} // namespace
