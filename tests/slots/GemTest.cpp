/*
 * Plays the gem game from the client's side: stakes, boards that explode in chains, three levels
 * of bricks and the treasure room behind them. Most tests silence the dealer and send its records
 * by hand, while the last ones play against the working dealer and compare balances with the
 * account. A turn begins with a request flagged 1; each board that explodes makes the client ask
 * for another with flag 0, until a board without a group ends the turn. Stakes leave the total at
 * the start and winnings return at the end.
 */
#include "core/GameEvents.h"
#include "engine/Director.h"
#include "engine/ui/Ui.h"
#include "slots/lhdb/Panels.h"
#include "slots/lhdb/Sprites.h"
#include "tests/slots/SlotJourney.h"

using testing::ElementsAre;

namespace {

constexpr int kKind = 901;
// Marks a cell without a gem, in the scene record as well as in a dealt board.
constexpr int kEmpty = 0x7FFFFFFF;

/// Cell score 10, two lines of 20, and no gems.
Bytes status(int level = 1, int bricks = 0, int64_t total = 10'000)
{
    // The 56 cells of four bytes from offset 101 fill the record exactly, 101 + 224 = 325. The
    // stored prize at offset 93 is shown in hundredths, so 12,345 reads as 123.
    Bytes record(325);
    record.array(0, 4, {10, 20, 2, bricks, level}).i32(25, 1).array(29, 8, {500, 200, 100, 300, 800});
    return record.i64(69, total).i64(93, 12'345).array(101, 4, std::vector(56, kEmpty));
}

/// Columns 1 to 4, each from the bottom up, with 'f' for a drill.
Bytes board(std::initializer_list<std::string_view> columns)
{
    // The board has seven columns of seven cells, four bytes each, after a head of 44 bytes: 44 +
    // 196 = 240. The first four numbers bound the active area, columns 1 to 4 and rows 0 to 3.
    Bytes record(240);
    record.array(0, 4, {1, 4, 0, 3})
        .array(16, 4, {kEmpty, 0, 1, 2, 3, kEmpty, kEmpty})
        .array(44, 4, std::vector(49, kEmpty));
    size_t column = 0;
    for (const auto gems : columns) {
        // Counted up before use, because column 0 lies outside the active area. Row 3 of column 2
        // is thus written at 44 + 56 + 12 = 112.
        ++column;
        for (size_t row = 0; row < gems.size(); ++row)
            record.i32(44 + 28 * column + 4 * row, gems[row] == 'f' ? 15 : gems[row] - '0');
    }
    return record;
}

// Each column is the one before it turned by one place, so no two neighbours in a row or column
// are alike. Dealing this board ends a turn.
const Bytes kNoGroup = board({"0123", "1230", "2301", "3012"});

class GemTest : public SlotJourney {
protected:
    void sitAt(const Bytes& scene)
    {
        // The scene is handed over before sitting down, since the client is sent it on arrival.
        servers.silenceDealer(kKind, {0, scene});
        sitDown(kKind);
        screen.advance(1.5);
    }

    std::vector<int> applications()
    {
        std::vector<int> flags;
        // The flag tells a new turn, 1, from the next board of a running one, 0.
        for (const Bytes& request : sentGame(101))
            flags.push_back(request.i32(0));
        return flags;
    }

    /// Answers, and waits for the client to ask for the next board.
    void dealExploding(const Bytes& gems)
    {
        // The requests are counted before the board is sent, so that only a newer one ends the
        // wait. A board without a group would never bring one, and the check would fail.
        const size_t asked = applications().size();
        sendGame(101, gems);
        ASSERT_TRUE(screen.waitUntil([&] { return applications().size() > asked; }));
    }

    int bricks() const { return std::ranges::count(screen.pictures(), "game_res/im_box0.png"); }
    size_t gems() const { return screen.all<lhdb_game::GameGem>().size(); }
};

TEST_F(GemTest, StakesAndChainedExplosions)
{
    sitAt(status());
    support::expectReadable("gem waiting");
    EXPECT_THAT(
        sent(Line::Room, 100, 2),
        ElementsAre(
            Bytes(9).u32(0, HallDataMgr::getInstance().userId).u16(4, HallDataMgr::getInstance().table).u8(8, 3)));
    // From two lines, three taps reach the highest number, five, and the fourth changes nothing.
    for (int i = 0; i < 4; ++i)
        screen.tap("more_lines");
    screen.slide("slider", 52);
    const auto& slider = engine::ui::get<engine::ui::Slider>(*engine::director().topScene(), "slider");
    EXPECT_EQ(slider.percent(), 52) << "the thumb stays under the finger";
    screen.tap("lower_value");
    EXPECT_EQ(slider.percent(), 45);
    EXPECT_EQ(sentGame(102).back(), Bytes(4).i32(0, 5));
    EXPECT_EQ(sentGame(103).back(), Bytes(4).i32(0, 90));

    screen.tap("start");
    // The stake is lines times line value times cell score: 5 * 90 * 10 = 4,500, taken from 10,000
    // at once.
    EXPECT_EQ(figure("total_points"), 5'500);
    dealExploding(board({"4444", "1230", "2301", "3012"}));
    screen.advance(0.4);
    lookAt("gem_explosion");
    EXPECT_EQ(figure("line_score"), 1'800);
    dealExploding(board({"0000", "1230", "2301", "3012"}));
    sendGame(101, kNoGroup);
    ASSERT_TRUE(screen.waitFor("turn_win"));
    support::expectReadable("gem result");
    EXPECT_EQ(figure("turn_win"), 9'000 + 1'800);
    // The winnings are added when the turn ends: 5,500 + 10,800 = 16,300.
    EXPECT_EQ(figure("total_points"), 16'300);

    // While the gems fly off, the turn still runs.
    screen.advance(1.3);
    screen.tap("hosting");
    EXPECT_THAT(applications(), ElementsAre(1, 0, 0));
    screen.advance(3);
    // Hosting starts the next turn by itself, but not before the last one has run out.
    EXPECT_THAT(applications(), ElementsAre(1, 0, 0, 1));
    EXPECT_EQ(gems(), 0U);

    // A balance of 30 cannot pay for another turn. Hosting is switched off, and pressing start
    // sends no request.
    sendGame(105, Bytes(16).i64(0, 30));
    EXPECT_TRUE(screen.showsPicture("bt_hosting"));
    screen.tap("start");
    EXPECT_EQ(popUpText(), "金币不足");
    EXPECT_EQ(applications().size(), 4U);
}

TEST_F(GemTest, BricksLeadThroughThreeLevelsIntoTheTreasureRoom)
{
    sitAt(status());
    screen.tap("start");
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(bricks(), 60 - 15 * level);
        // This board holds 15 drills, and each removes a brick, which clears one level: 45, 30 and
        // 15 bricks remain as the levels begin.
        dealExploding(board({"ffff", "ffff", "ffff", "fff0"}));
        sendGame(102, Bytes(4).i32(0, level + 1));
        screen.advance(1);
    }
    EXPECT_EQ(bricks(), 0);
    sendGame(103, Bytes(44).array(0, 8, {500, 200, 100, 300, 800}).i32(40, 3));
    screen.advance(0.5);
    // The start button stands on the middle of the pyramid, over a gem of its second row, until it is pressed.
    lookAt("gem_treasure");
    screen.tap("begin");
    EXPECT_EQ(sentGame(104).size(), 1U);
    float lastX = 0;
    // The ball is gone once it has landed, so its position is noted at each step and the last one
    // kept.
    ASSERT_TRUE(screen.waitUntil([&] {
        const auto* ball = screen.top<lhdb_game::GameBall>();
        lastX = ball ? ball->position().x : lastX;
        return !ball;
    }));
    // The record above named box 3, and the boxes stand 134 apart: 468 + 402 = 870.
    EXPECT_NEAR(lastX, 468 + 3 * 134, 30);
    EXPECT_FALSE(screen.isShown("total_box"));

    sendGame(104, Bytes(17).u8(0, 1).i64(1, 300).i64(9, 9'900));
    EXPECT_EQ(screen.all<lhdb_game::SummaryDialog>().size(), 1U);
    EXPECT_EQ(figure("game_box"), 300);
    lookAt("gem_summary");
    screen.tap("ensure");
    EXPECT_EQ(bricks(), 45);
    EXPECT_EQ(figure("total_points"), 9'900);
    EXPECT_EQ(figure("game_points"), 0);
    EXPECT_EQ(sent(Line::Room, 100, 2).size(), 2U);
    EXPECT_TRUE(isEnabled("start"));
}

TEST_F(GemTest, RestoresABoardAndTheTreasureRoom)
{
    servers.silenceDealer(kKind);
    sitDown(kKind);
    EXPECT_FALSE(screen.showsPicture("im_titlelight")) << "no level has begun yet";
    send(Line::Room, 100, 101, status(2, 20).i32(129, 7).i32(101, 8));
    EXPECT_TRUE(screen.showsPicture("im_titlelight"));
    screen.advance(1.5);
    // The record counts the bricks already removed over all levels: 45 - 20 = 25, which is the
    // first level's 15 and 5 of the second.
    EXPECT_EQ(bricks(), 25);
    EXPECT_EQ(gems(), 2U);
    EXPECT_EQ(figure("storage"), 123);
    screen.tap("start");
    screen.tap("hosting");
    // The restored board belongs to a turn already paid for, so start goes on with flag 0 and the
    // total stays at 10,000.
    EXPECT_THAT(applications(), ElementsAre(0));
    EXPECT_EQ(figure("total_points"), 10'000);

    send(Line::Room, 100, 101, status(4, 45));
    EXPECT_EQ(figure("prize_4"), 800);
    screen.tap("begin");
    sendGame(104, Bytes(17).u8(0, 1).i64(9, 77));
    // The answer came while the ball was still on its way, so the summary is held back until it
    // has landed.
    EXPECT_FALSE(screen.isShown("total_box"));
    ASSERT_TRUE(screen.waitFor("total_box"));
    EXPECT_EQ(figure("total_box"), 77);
}

TEST_F(GemTest, OnlyTheActiveAreaExplodes)
{
    sitAt(status());
    screen.tap("start");
    // Around columns 1 to 4 and rows 0 to 3: a stray value, a drill, and a group of five.
    Bytes dealt = Bytes(kNoGroup).i32(44, -1).i32(44 + 28 * 6 + 4 * 6, 15);
    // Five equal gems in column 5 would explode inside the active area. Here they must bring
    // neither another request nor a win, so only the stake of 2 * 20 * 10 = 400 is missing from
    // the total.
    for (int row = 0; row < 5; ++row)
        dealt.i32(44 + 28 * 5 + 4 * row, 2);
    sendGame(101, dealt);
    ASSERT_TRUE(waitUntilEnabled("start"));
    EXPECT_THAT(applications(), ElementsAre(1));
    EXPECT_EQ(bricks(), 45);
    EXPECT_EQ(figure("total_points"), 9'600);
}

TEST_F(GemTest, AnUnansweredTreasureRunGivesUpAfterHalfAMinute)
{
    sitAt(status(4, 45, 2'000));
    screen.tap("begin");
    ASSERT_TRUE(screen.waitUntil([&] { return !screen.top<lhdb_game::GameBall>(); }));
    EXPECT_EQ(popUpText(), "");
    screen.advance(0.5);
    lookAt("gem_treasure_wait");
    const auto spinners = screen.all<engine::Sprite>();
    const auto spinner = std::ranges::find_if(spinners, [](const engine::Sprite* sprite) {
        return sprite->isShown() && sprite->pictureName().ends_with("waiting.png");
    });
    ASSERT_NE(spinner, spinners.end());
    // It turns above the pyramid, clear of its gems, and not among them in the middle of the screen.
    float left = INFINITY, right = -INFINITY, top = -INFINITY;
    for (const lhdb_game::GameGem* gem : screen.all<lhdb_game::GameGem>()) {
        left = std::min(left, gem->worldBox().x);
        right = std::max(right, gem->worldBox().maxX());
        top = std::max(top, gem->worldBox().maxY());
    }
    const engine::Rect turning = (*spinner)->worldBox();
    EXPECT_NEAR(turning.center().x, (left + right) / 2, 1);
    EXPECT_GT(turning.y, top);
    // With the half second above, this completes the 30 seconds of waiting.
    screen.advance(29.5);
    EXPECT_EQ(popUpText(), "服务器连接超时，请稍后重试");
    screen.tap("pop_ensure");
    EXPECT_EQ(figure("total_box"), 2'000);
    EXPECT_EQ(sentGame(104).size(), 1U);

    screen.tap("ensure");
    EXPECT_EQ(bricks(), 45);
    EXPECT_TRUE(isEnabled("start"));
    EXPECT_EQ(sent(Line::Room, 100, 2).size(), 2U);
    // An answer that comes after the run was given up still corrects the total, but opens no
    // second summary.
    sendGame(104, Bytes(17).u8(0, 1).i64(9, 5'000));
    EXPECT_EQ(figure("total_points"), 5'000);
    EXPECT_FALSE(screen.isShown("total_box"));
}

TEST_F(GemTest, IgnoresUnsoundRecords)
{
    sitAt(status());
    screen.tap("start");
    // In the first list the boards have the right size but wrong contents: an active area reaching
    // column 6, an empty cell inside it, and a value of 16 where the highest gem, the drill, is
    // 15.
    expectNoEffect({{101, Bytes(kNoGroup).i32(4, 6)},
                    {101, Bytes(kNoGroup).i32(72, kEmpty)},
                    {101, Bytes(kNoGroup).i32(20, 16)},
                    {102, Bytes(4).i32(0, 5)},
                    {105, Bytes(16).i64(0, INT64_MIN)}},
                   {{101, kNoGroup},
                    {102, Bytes(4).i32(0, 2)},
                    {103, Bytes(44)},
                    {104, Bytes(17)},
                    {105, Bytes(16)},
                    {106, Bytes(8)},
                    {107, Bytes(82)}});
    send(Line::Room, 100, 101, status(5));
    screen.advance(1);
    EXPECT_EQ(gems(), 0U);
    EXPECT_EQ(bricks(), 45);
    EXPECT_FALSE(screen.showsText("恭喜"));
}

TEST_F(GemTest, ShowsNewsHelpAndSettings)
{
    sitAt(status());
    sendGame(106, Bytes(8).i64(0, 500'000));
    sendGame(107, Bytes(82).text(0, 33, "阿宝").i32(66, 14).i32(70, 8).i64(74, 900));
    screen.advance(2.5);
    EXPECT_EQ(figure("storage"), 5'000);
    EXPECT_TRUE(screen.showsText("阿宝"));

    screen.tap("help");
    screen.advance(0.3);
    screen.tap("points_tab");
    lookAt("gem_help");
    // Presses beyond the last page have no effect.
    for (int i = 0; i < 4; ++i)
        screen.tap("next");
    EXPECT_EQ(screen.textOf("page"), "4/4");
    screen.tap("close");

    screen.tap("settings");
    screen.advance(0.3);
    screen.tap("music");
    lookAt("gem_settings");
    EXPECT_EQ(HallDataMgr::getInstance().musicVolume, 0);
}

TEST_F(GemTest, GameOverOnTheBoardsStartsANewGame)
{
    sitAt(status(2, 20));
    sendGame(104, Bytes(17).i64(1, 40).i64(9, 500));
    EXPECT_EQ(figure("game_box"), 40);
    screen.tap("close");
    EXPECT_EQ(bricks(), 45);
    EXPECT_EQ(figure("total_points"), 500);
    EXPECT_EQ(figure("game_points"), 0);
}

TEST_F(GemTest, ReconnectsInTheMiddleOfATurn)
{
    sitDown(kKind);
    screen.tap("start");
    screen.advance(1);
    servers.cut(Line::Room);
    // The event follows the cut, so the client finds the line already closed when it starts to
    // connect again.
    engine::events().post(qvNd_Socket_Disconnect);
    EXPECT_EQ(popUpText(), "正在重新连接游戏");
    ASSERT_TRUE(waitUntilEnabled("start"));
    EXPECT_EQ(popUpText(), std::nullopt);
    screen.tap("start");
    ASSERT_TRUE(waitUntilEnabled("start"));
    EXPECT_EQ(figure("total_points"), servers.accounts().first().gold);
}

TEST_F(GemTest, PlaysAgainstTheDealerAndLeaves)
{
    sitDown(kKind);
    for (int turn = 0; turn < 5; ++turn) {
        screen.tap("start");
        ASSERT_TRUE(waitUntilEnabled("start"));
        ASSERT_EQ(figure("total_points"), servers.accounts().first().gold);
    }
    screen.tap("quit");
    screen.advance(0.3);
    lookAt("gem_quit");
    screen.tap("leave_saving");
    EXPECT_THAT(sentGame(105), ElementsAre(Bytes(4).i32(0, 1)));
    EXPECT_TRUE(hasLeft());
}

TEST_F(GemTest, SavingKeepsTheBricksForTheNextVisit)
{
    sitDown(kKind);
    // The dealer's boards are not fixed here, so turns are played until a brick falls, 30 at the
    // most. The check below stops the test if none did.
    for (int turn = 0; turn < 30 && bricks() == 45; ++turn) {
        screen.tap("start");
        ASSERT_TRUE(waitUntilEnabled("start"));
    }
    const int left = bricks();
    ASSERT_LT(left, 45);

    const auto leave = [this](const char* button) {
        screen.tap("quit");
        screen.advance(0.3);
        screen.tap(button);
        ASSERT_TRUE(hasLeft());
    };
    leave("leave_saving");
    sitDown(kKind);
    screen.advance(1.5);
    // Saving brings the same bricks back on the next visit, while giving up starts again from the
    // full 45.
    EXPECT_EQ(bricks(), left);
    leave("leave_giving_up");
    sitDown(kKind);
    screen.advance(1.5);
    EXPECT_EQ(bricks(), 45);
}

} // namespace
