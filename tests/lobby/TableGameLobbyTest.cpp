/*
 * Tests the lobby shared by the games that list tables: its room cards, the way in and out of the
 * tables, anti-cheat rooms, the waiting scene and the buttons. Most tests open a lobby, enter a
 * room and then compare what the screen shows with the state in HallDataMgr and GameDataMgr, such
 * as the entered room and the bank's route, which has to be undone on the way out. Two of them
 * also read pixels from screenshots, where the position of a node alone would not prove what is
 * drawn.
 */
#include "tests/lobby/LobbyJourney.h"

#include "core/SceneMgr.h"
#include "engine/Audio.h"
#include "engine/Caches.h"
#include "engine/Shapes.h"
#include "lobby/tables/PlazaLayer.h"
#include "lobby/tables/RoomItemView.h"
#include "lobby/tables/TempGameScene.h"
#include "tests/support/Look.h"

namespace {

using engine::ui::TouchPhase;
using Button = lobby::PlazaLayer::Button;

TEST(RoomCard, WritesTheEntryScoreInTheUnitThatFits)
{
    // The unit follows from the score before rounding: 99,999,999 is still below 亿, so it is
    // written in 万, where 9999.9999 rounds up to 10000.00. Negative scores stay in plain coins.
    const std::pair<int64_t, std::string> cases[] = {{-5, "-5游戏币"},
                                                     {9999, "9999游戏币"},
                                                     {10'000, "1.00万游戏币"},
                                                     {99'999'999, "10000.00万游戏币"},
                                                     {100'000'000, "1.00亿游戏币"}};
    for (const auto& [score, text] : cases)
        EXPECT_EQ(lobby::entryScoreText(score), text);
}

class TableGameLobby : public LobbyJourney {
protected:
    TableGameLobby() { ignoreSeatRequests(); }

    // Calls the lobby's handler directly, so a button can be tried that the current layout does
    // not show. A PlazaLayer has to be on the screen, as the result of the search is used
    // unchecked.
    void touch(Button button, TouchPhase phase = TouchPhase::Ended)
    {
        screen.top<lobby::PlazaLayer>()->touchEvent(button, phase);
    }
};

TEST_F(TableGameLobby, CardsFollowTheOnlineCountsAndASwipeChoosesNone)
{
    openLobby(200);
    servers.roomInfo(200).online = 1;
    screen.advance(20);
    EXPECT_THAT(screen.textOf("room_0"), HasSubstr("10倍 1000游戏币 31人"));

    // A finger that moves 21 units is swiping, and one that moves 20 still taps the card.
    screen.drag("room_0/roombg", {0, 21});
    screen.advance(0.5);
    EXPECT_FALSE(isInRoom());
    screen.drag("room_0/roombg", {0, 20});
    screen.advance(0.5);
    EXPECT_TRUE(isInRoom());
}

TEST_F(TableGameLobby, ReturningFromTheTablesForgetsTheRoomAndKeepsTheBackKey)
{
    openLobby(200);
    enterRoom(standin::kMiddleRoom);
    EXPECT_EQ(hall().bankRoute, BankRoute::Room);
    EXPECT_EQ(GameDataMgr::getInstance().getEnterRoom(), 1);
    hall().saveTablepass("abc");

    screen.tap("return_btn");
    // Reading the stored password again shows that leaving the tables erased it there and not just
    // in memory.
    hall().readTablepass();
    EXPECT_EQ(hall().tablePassword, "");
    EXPECT_EQ(GameDataMgr::getInstance().getEnterRoom(), -1);
    EXPECT_FALSE(screen.isShown("fastenter_btn"));
    screen.pressBack();
    EXPECT_TRUE(screen.waitFor("game_kind_200"));
}

TEST_F(TableGameLobby, TheBullLobbysBackKeyGoesOneStepAtATime)
{
    openLobby(27);
    EXPECT_EQ(engine::audio().currentMusic(), "sound_res/backaudio/backMusic.mp3");
    enterRoom(standin::kOpenRoom);
    screen.pressBack();
    settle();
    EXPECT_TRUE(screen.isShown("room_0"));
    screen.pressBack();
    EXPECT_TRUE(screen.waitFor("game_kind_27"));
    EXPECT_NE(engine::audio().currentMusic(), "sound_res/backaudio/backMusic.mp3");
}

TEST_F(TableGameLobby, ComesBackFromAGameToTheTablesOfTheOpenRoom)
{
    servers.room(26).table(2).seatRobot();
    openLobby(26);
    enterRoom(standin::kOpenRoom);
    tapSeat(0, 0);
    // An empty scene takes the place of the game, which removes the lobby while the connection to
    // the room stays open.
    engine::director().replaceScene(engine::make<engine::Scene>());
    screen.step(2);

    SceneMgr::getInstance().transitionScene("PLAZA_SCENE_26");
    ASSERT_TRUE(screen.waitFor("desk_2"));
    EXPECT_THAT(deskText(2), HasSubstr("清风"));
    // Still the one logon from before: the lobby shows the robot at table 2 again without entering
    // the room anew.
    EXPECT_THAT(sent(Line::Room, 1, 2), SizeIs(1));
    EXPECT_EQ(hall().bankRoute, BankRoute::Room);
    EXPECT_TRUE(isInRoom());
}

TEST_F(TableGameLobby, ClosingTheRoomPasswordPromptGivesTheRoomUp)
{
    openLobby(36);
    tapRoom(standin::kPasswordRoom);
    screen.tap("close_btn");
    EXPECT_FALSE(isInRoom());
    EXPECT_EQ(hall().bankRoute, BankRoute::Hall);
}

TEST_F(TableGameLobby, ShowsNoMoreSeatsThanItsLayoutHasAndNeedsGoldToEnterQuickly)
{
    openLobby(200);
    hall().chairsPerTable = 8;
    enterRoom(standin::kOpenRoom);
    EXPECT_NE(screen.find("desk_0")->find(2), nullptr);
    EXPECT_EQ(screen.find("desk_0")->find(3), nullptr);

    hall().gold = 0;
    screen.tap("fastenter_btn");
    dismiss("游戏币不足");
    EXPECT_THAT(sent(Line::Room, 3, 10), IsEmpty());
}

TEST_F(TableGameLobby, AnAntiCheatRoomOffersAnySeatInsteadOfTables)
{
    openLobby(36);
    enterRoom(standin::kAntiCheatRoom);
    lookAt("anti_cheat_36");
    EXPECT_FALSE(screen.isShown("desk_0"));
    screen.tap("exit_btn");
    EXPECT_FALSE(isInRoom());

    enterRoom(standin::kAntiCheatRoom);
    screen.tap("join_btn");
    EXPECT_THAT(sent(Line::Room, 3, 3), ElementsAre(sitDownRequest(kAny, kAny)));
    EXPECT_EQ(popUpText(), "正在进行分组,请稍后...");
}

TEST_F(TableGameLobby, TheWaitingSceneShowsTheGroupingNoticeOnlyInAnAntiCheatRoom)
{
    start();
    for (const char* name : {"game_bg_0.png", "game_bg.png"})
        engine::frames().add(name, engine::picture("ui/background.jpg"));
    // The anti-cheat case comes last, so its notice is on screen for the picture and the close
    // button, and the setting still holds for the scene built below.
    for (const bool antiCheat : {false, true}) {
        GameDataMgr::getInstance().setEnterAntiCheat(antiCheat);
        engine::director().replaceScene(engine::make<lobby::TempGameScene>(lobby::WaitingTraits{"", "public_res/"}));
        screen.advance(0.3);
        EXPECT_EQ(screen.showsText("正在进行分组,请稍后..."), antiCheat);
    }
    lookAt("grouping");
    screen.tap("close_btn");
    EXPECT_FALSE(screen.isShown(1001));

    // Over a screen half white and half black, the notice's text lies on the same colour on both sides.
    auto scene = engine::make<lobby::TempGameScene>(lobby::WaitingTraits{"", "public_res/"});
    for (const auto& child : scene->children()) {
        if (child->tag() != 1001)
            child->setVisible(false);
    }
    const engine::Size whole = scene->size();
    scene->addAt<engine::ColorLayer>({.z = -1}, engine::kBlack, whole);
    // The white layer covers the left half of the black one, and both lie behind the notice. The
    // notice's left end is thus over white and its right end over black.
    scene->addAt<engine::ColorLayer>({.z = -1}, engine::kWhite, engine::Size(whole.width / 2, whole.height));
    engine::director().replaceScene(scene);
    screen.advance(0.3);
    const engine::Image shot = screen.screenshot("grouping_backing");
    const engine::Rect frame = screen.find(1001)->worldBox();
    // Image rows count from the top while the scene counts upwards, so the height is turned over:
    // in an image 640 high, a centre at 300 is row 340.
    const int y = shot.height - static_cast<int>(frame.center().y);
    constexpr int kInset = 30;
    const engine::Color onWhite = shot.at(static_cast<int>(frame.x) + kInset, y);
    const engine::Color onBlack = shot.at(static_cast<int>(frame.maxX()) - kInset, y);
    // The frame's own shading differs a little from side to side; a tenth of white behind it is 25 levels.
    constexpr int kShading = 4;
    // The differences of three channels are added up, so a tenth of white showing through would
    // give about 75, far above the limit.
    EXPECT_LE(std::abs(onWhite.r - onBlack.r) + std::abs(onWhite.g - onBlack.g) + std::abs(onWhite.b - onBlack.b),
              kShading);
}

TEST_F(TableGameLobby, AnswersTheButtonsThatOnlyOtherLayoutsHave)
{
    servers.roomInfo(27).serverType = 8;
    openLobby(27);
    hall().levelInfo = {.level = 3, .experience = 250, .nextExperience = 300, .rewardGold = 5, .rewardIngot = 2};
    touch(Button::Level, TouchPhase::Began);
    lookAt("level");
    // The 50 still needed is 300 - 250.
    EXPECT_EQ(screen.textOf(110),
              "*当前经验/升级经验：250/300 *您现在等级是3,升级还需50经验值 *升级奖励 : 5金币+2元宝");
    touch(Button::Level, TouchPhase::Cancelled);
    // Level 60 is the highest, so the text drops both the experience still needed and the reward.
    hall().levelInfo.level = 60;
    touch(Button::Level, TouchPhase::Began);
    EXPECT_EQ(screen.textOf(110), "*当前经验/升级经验：250/300 *你现在的等级是60,已达到最高等级");
    touch(Button::Level);

    touch(Button::Shop);
    dismiss("商场暂未开放，敬请期待...");
    touch(Button::Help);
    screen.finishTransition();
    screen.tap("back_btn");
    // An eighth of a second stops the change of scene partway, so the lobby can be caught while it
    // is still moving.
    screen.advance(0.125);
    const engine::Image halfway = screen.screenshot("help_27_back");
    ASSERT_TRUE(screen.waitFor("room_0"));
    screen.finishTransition();
    // On the way back the lobby comes in from the right: its left edge is well inside the picture.
    const engine::Image lobby = screen.screenshot("help_27_lobby");
    support::expectReadable("help_27_lobby");
    // Compares a column of the moving picture with one of the lobby at rest, at three heights. The
    // lobby's column 5 must not be in its final place yet, but has to turn up somewhere further
    // right.
    const auto sameColumn = [&](int halfwayX, int lobbyX) {
        return std::ranges::all_of(std::array{100, lobby.height / 2, lobby.height - 100},
                                   [&](int y) { return halfway.at(halfwayX, y) == lobby.at(lobbyX, y); });
    };
    EXPECT_FALSE(sameColumn(5, 5));
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(100, lobby.width - 100), [&](int x) { return sameColumn(x, 5); }));

    enterRoom(standin::kOpenRoom);
    tapSeat(0, 0);
    touch(Button::Bank);
    dismiss("该房间禁止进行银行操作");

    touch(Button::Settings);
    // Earlier page requests are forgotten first. The swipe made under the open settings must send
    // none, and the same swipe after closing them asks for the second page, which starts at table
    // 6.
    servers.clearReceived();
    turnPage();
    EXPECT_THAT(sent(Line::Room, 3, 9), IsEmpty());
    screen.tap("close_btn");
    turnPage();
    EXPECT_THAT(sent(Line::Room, 3, 9), ElementsAre(pageRequest(6)));
}

} // namespace
