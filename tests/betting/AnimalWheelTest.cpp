#include "engine/Files.h"
#include "jinshayinsha/GameSrc/GameLayer.h"
#include "table/betting/wheel/LogoBoard.h"
#include "tests/betting/CardBettingJourney.h"

using namespace engine;
using standin::Bytes;
using testing::ElementsAre;

namespace {

constexpr int kKind = 127;
constexpr std::array kMultipliers{12, 8, 8, 6, 12, 8, 8, 6, 24, 48, 2, 2};

// The area is a 32-bit value at byte 0 and the amount a 64-bit one at byte 8. Whole messages are
// compared, so the bytes between them count too.
Bytes bet(int area, int64_t amount)
{
    return Bytes(16).i32(0, area).i64(8, amount);
}

// Unlike in the bet itself, the amount has 32 bits here.
Bytes echo(int chair, int area, int amount)
{
    return Bytes(12).u16(0, chair).i32(4, area).i32(8, amount);
}

/// The result is 600.
Bytes draw(int first, std::optional<int> second = std::nullopt)
{
    // Cell 0 is a real cell, so the flag at byte 4 tells whether there is a second one, not its
    // value. The 600 is the sum of the three amounts, 100 + 200 + 300.
    return Bytes(56)
        .u8(4, second.has_value())
        .array(8, 4, {first, second.value_or(0), 7})
        .array(24, 8, {100, 200, 300});
}

class AnimalWheel : public CardBettingJourney {
protected:
    void startBetting() { sendGame(102, Bytes(64).u8(1, 15).array(4, 4, kMultipliers)); }
    bool resultIsCredited()
    {
        // Waits for the result to appear; the money itself is checked separately by the tests.
        return screen.waitUntil([this] { return screen.textOf("DeFen") == "600"; });
    }

    /// The names of the lit cells.
    std::vector<std::string> lights()
    {
        std::vector<std::string> names;
        for (const Sprite* sprite : screen.all<Sprite>()) {
            if (sprite->pictureName() == "GameRes/light.png")
                names.push_back(sprite->name());
        }
        return names;
    }

    std::vector<std::string> history()
    {
        std::vector<std::string> pictures;
        // Counts up from HistoryPrize0 and stops at the first name that is missing, so the size of
        // the list is also the number of entries shown.
        while (const auto* entry = screen.find<Sprite>("HistoryPrize" + std::to_string(pictures.size())))
            pictures.push_back(entry->pictureName());
        return pictures;
    }
};

TEST_F(AnimalWheel, PlaysTwoRoundsAndLeaves)
{
    sitDown(kKind);
    lookAt("animals_free");
    ASSERT_TRUE(screen.waitFor("btTuzi"));
    screen.tap("btJinsha");
    // Takes back the 100 on area 9, which the client reports with an empty 103. The total of 2000
    // therefore counts just the two later bets.
    screen.tap("btCancel");
    screen.tap("btChangScore");
    screen.tap("btFeiqin");
    screen.tap("btTuzi");
    screen.advance(6);
    EXPECT_THAT(sentGame(102), ElementsAre(bet(9, 100), bet(10, 1'000), bet(3, 1'000)));
    EXPECT_THAT(sentGame(103), ElementsAre(Bytes()));
    EXPECT_EQ(screen.textOf("TotalScoreText"), "2000");
    ASSERT_TRUE(screen.waitFor("Animals"));
    lookAt("animals_result");

    ASSERT_TRUE(screen.waitFor("btTuzi"));
    EXPECT_EQ(screen.textOf("SelfMoney"), std::to_string(servers.accounts().first().gold));
    // Forgets the first round's messages, so the next check sees the repeated bets alone. They
    // come in order of area, 3 before 10, not in the order they were placed.
    servers.clearReceived();
    screen.tap("btContinueBet");
    EXPECT_THAT(sentGame(102), ElementsAre(bet(3, 1'000), bet(10, 1'000)));
    screen.advance(6);
    lookAt("animals_betting");
    screen.tap("Control/btExit");
    screen.tap(0);
    EXPECT_TRUE(reachesRoomList());
}

TEST_F(AnimalWheel, CountsBetsAtOnceAndRefusesWhatTheMoneyDoesNotCover)
{
    sitAtScriptedTable(kKind, {});
    startBetting();
    sendGame(104, echo(0, 1, 500));
    sendGame(104, echo(2, 4, 250));
    EXPECT_EQ(screen.find("GoldXiongMao")->position().y, 410);
    EXPECT_EQ(screen.find("GoldLaoying")->position().y, 352);
    // The same 500 that was bet on area 1 comes back in this message; afterwards both of that
    // area's texts read 0 and no coin is left.
    sendGame(106, Bytes(104).i64(16, 500));
    screen.advance(1.5);
    EXPECT_EQ(screen.textOf("XiongMaoScoreText"), "0");
    EXPECT_EQ(screen.textOf("GlodXiongMaoText"), "0");
    EXPECT_FALSE(screen.isShown("coin"));

    // Each step moves to the next stake and bets it. Six steps yield five bets: 1,000 to 1,000,000
    // are sent, the fifth stake is not, and the sixth step has come round to 100.
    for (int step = 0; step < 6; ++step) {
        screen.tap("btChangScore");
        screen.tap("btShizi");
    }
    EXPECT_THAT(sentGame(102),
                ElementsAre(bet(0, 1'000), bet(0, 10'000), bet(0, 100'000), bet(0, 1'000'000), bet(0, 100)));
    // Each entry breaks one rule: a body one byte short, a cell outside 0 to 27, an area outside 0
    // to 11, a negative amount, or a 105 without a body.
    expectIgnored({{102, Bytes(63)},
                   {103, draw(28)},
                   {103, draw(-1)},
                   {103, draw(4, 28)},
                   {103, draw(1).slice(0, 55)},
                   {104, echo(0, 12, 5)},
                   {104, echo(0, -1, 5)},
                   {104, echo(0, 1, -5)},
                   {106, Bytes(103)},
                   {105, {}}});
}

TEST_F(AnimalWheel, LightStopsOnTheServersCellAndEachDrawCountsOnce)
{
    // Entered during a draw, whose betting time has run out.
    std::vector<int> noHistory(10, 0x7FFFFFFF);
    // The scene holds the player's gold at byte 8, the multipliers from byte 48 and ten history
    // entries from byte 292. The value 0x7FFFFFFF stands for no entry, so the history starts out
    // empty.
    sitAtScriptedTable(kKind, {101, Bytes(332).i64(8, 1'000'000).array(48, 4, kMultipliers).array(292, 4, noHistory)});
    EXPECT_FALSE(screen.isShown("NaoZhong"));
    sendGame(101);
    // Covers the last cell, the first cell and one between. The end is sent twice before the
    // result shows and twice after it, yet may count once per draw.
    for (const auto& [cell, light] : {std::pair(27, "TopMidLeftBack1"), {0, "TopLeftBack"}, {12, "BottomMidRight1"}}) {
        sendGame(103, draw(cell));
        sendGame(101);
        sendGame(101);
        ASSERT_TRUE(resultIsCredited());
        screen.advance(cell == 0 ? 16 : 1);
        EXPECT_THAT(lights(), ElementsAre(light));
        sendGame(101);
        sendGame(101);
    }
    EXPECT_THAT(history(), ElementsAre("Animals/kongque2.png", "Animals/yinsha9.png", "Animals/houzi3.png"));
    startBetting();
    // The starting 1,000,000 plus three results of 600.
    EXPECT_EQ(screen.textOf("SelfMoney"), "1001800");
}

TEST_F(AnimalWheel, RestoresTheHistoryAndRunsOnAfterAShark)
{
    // Both the gold and the stake on area 0, at byte 192, exceed 32 bits, so reading or sending
    // either in 32 bits would spoil the final bet.
    Bytes scene = Bytes(332).u8(0, 9).i64(8, 6'000'000'000).array(48, 4, kMultipliers).i64(192, 5'000'000'000);
    sitAtScriptedTable(kKind, {100, scene.array(292, 4, {1, 5, 9, 12, 15, 19, 23, 26, 0, 2})});
    EXPECT_TRUE(screen.isShown("NaoZhong"));
    EXPECT_FALSE(screen.isShown("btTuzi"));

    sendGame(103, draw(11, 16));
    ASSERT_TRUE(screen.waitFor("Animals"));
    sendGame(101);
    sendGame(101);
    EXPECT_EQ(screen.textOf("AtlasLabel_4"), "/48");
    screen.advance(6.5);
    EXPECT_EQ(screen.textOf("AtlasLabel_4"), "/7");
    ASSERT_TRUE(screen.waitFor("PrizeLeft"));
    EXPECT_THAT(lights(), ElementsAre("RightBack", "BottomRightBack2"));
    // The left prize adds the draw's extra 7 to 48, giving 55; the right one shows a plain 6.
    EXPECT_EQ(screen.textOf("PrizeLeftX") + screen.textOf("PrizeRightX"), "/55/6");
    lookAt("animals_shark");

    sendGame(101);
    EXPECT_EQ(history().front(), "Animals/shizi3.png");
    // The pair leaves the picture of its first cell, 11, as the newest entry.
    EXPECT_EQ(history().back(), "Animals/jinsha9.png");
    startBetting();
    screen.tap("btContinueBet");
    EXPECT_THAT(sentGame(102), ElementsAre(bet(0, 5'000'000'000)));
}

TEST_F(AnimalWheel, ADrawCutShortByTheNextRoundIsStillCountedAndRecordedOnce)
{
    std::vector<int> noHistory(10, 0x7FFFFFFF);
    sitAtScriptedTable(kKind, {101, Bytes(332).i64(8, 1'000'000).array(48, 4, kMultipliers).array(292, 4, noHistory)});
    // How long the show has run when the next round begins: the shark's loops, the second run, the pair side by side.
    for (const double shown : {2.0, 11.5, 14.0}) {
        startBetting();
        sendGame(103, draw(11, 16));
        ASSERT_TRUE(screen.waitFor("Animals"));
        sendGame(101);
        screen.advance(shown);
        // Betting opens while the pair is still being shown, so the unfinished draw has to be
        // settled now.
        startBetting();
        screen.advance(0.5);
    }
    // A draw that had landed when the next one began.
    sendGame(103, draw(12));
    ASSERT_TRUE(resultIsCredited());
    startBetting();

    EXPECT_THAT(history(),
                ElementsAre("Animals/jinsha9.png", "Animals/jinsha9.png", "Animals/jinsha9.png", "Animals/houzi3.png"));
    // Four draws of 600 on top of 1,000,000. Each pair has also left a single history entry.
    EXPECT_EQ(screen.textOf("SelfMoney"), "1002400");
    // Each draw is recorded once, whatever else follows.
    sendGame(101);
    startBetting();
    EXPECT_EQ(history().size(), 4U);

    // An end that comes while the last draw still runs.
    sendGame(103, draw(27));
    // A second draw arrives before the first has ended. Both must be kept, which brings the
    // history to six and the gold to 1,003,600.
    sendGame(103, draw(26));
    ASSERT_TRUE(resultIsCredited());
    sendGame(101);
    startBetting();
    EXPECT_EQ(history().size(), 6U);
    EXPECT_EQ(screen.textOf("SelfMoney"), "1003600");
}

TEST_F(AnimalWheel, SidePanelsWorkWithAPackageThatHasThem)
{
    sitAtScriptedTable(kKind, {});
    // The panels' pictures come from another package, so its folder must be searchable before they
    // are added.
    files().addSearchPath((servers.options().packages / "LuxuryCar/").string());
    auto& board = screen.top<jsys_game::GameLayer>()->addSidePanels();
    board.bar().bets().limit = 10'000;
    board.changeStateUi(table::betting::Phase::Betting);
    board.panels().moveBGToCenter(table::wheel::CENTER_BG::Bets);
    screen.advance(0.5);
    screen.tap("autoLogoBg2/autoLogobtn");
    screen.tap("autoLogoBg2/autoLogobtn");
    // Two taps lead to a single message, with the area in byte 0 and the limit set above as the
    // amount.
    EXPECT_THAT(sentGame(11), ElementsAre(Bytes(16).u8(0, 3).i64(8, 10'000)));

    board.wheel().runTo(3);
    // The wheel's stop is recognised by a request reaching the login server.
    ASSERT_TRUE(screen.waitUntil([this] { return !servers.received(Line::Login, 3, 165).empty(); }));

    const UserPtr robot = HallDataMgr::getInstance().getUserDataByChair(1);
    Node& widget = board.add();
    // The panel takes the player to show from the node's user data, so this must be set before it
    // opens.
    widget.userData() = robot;
    board.ownPanel().openUserInfo(widget);
    screen.advance(0.5);
    EXPECT_EQ(screen.textOf("userName"), robot->nickName);
}

} // namespace
