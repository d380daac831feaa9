/*
 * Drives the game's shared services through their public calls and compares what they leave
 * behind: sounds, log lines, replies, pop-ups and tables. Events are mostly collected as strings
 * in the fixture's heard list, so one comparison covers both their content and their order.
 * HostTest adds a desktop host; its replies are posted, so a test steps or waits on the screen
 * before it looks at the result. The managers are reached as shared instances, and tests set state
 * such as hall.mute or hall.gameKind on them directly before acting.
 */
#include "DataMgrSrc/HallDataMgr.h"
#include "core/AnimationMgr.h"
#include "core/AudioMgr.h"
#include "core/BackKey.h"
#include "core/CUtilEx.h"
#include "core/GameTable.h"
#include "core/MultiPlatformMgr.h"
#include "engine/Audio.h"
#include "engine/Caches.h"
#include "host/Replies.h"
#include "host/desktop/DesktopHost.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using host::Replies;
using testing::ElementsAre;
using namespace std::string_literals;

class ServicesTest : public support::EngineTest {
protected:
    HallDataMgr& hall = HallDataMgr::getInstance();
    std::vector<std::string> heard;
};

TEST_F(ServicesTest, VoicesFollowTheSpeakerAndMuteSilencesEverything)
{
    constexpr uint32_t kMan = 1, kWoman = 2, kStranger = 3;
    (hall.users[kMan] = std::make_shared<UserData>())->gender = 1;
    (hall.users[kWoman] = std::make_shared<UserData>())->gender = 2;
    // Music and effects both pass through this listener, so one list shows the order of the two
    // kinds.
    const Token listener = audio().onPlay([&](const Audio::Played& sound) { heard.push_back(sound.file); });
    AudioMgr& sounds = AudioMgr::getInstance();
    const auto playAll = [&] {
        sounds.playBackgroudAudio(true);
        // Gender 1 selects the man's files and gender 2 the woman's. The stranger has no entry in
        // hall.users and must add nothing to the list.
        for (const uint32_t user : {kMan, kWoman, kStranger}) {
            sounds.playAddScoreAudio(user, 3);
            sounds.playHL_CallBankerAudio(user, 1);
            sounds.playNiuNiuAudio(user, 10);
        }
        // Of these six calls only one yields a sound, shuihuchuan3.mp3; the others must return
        // without playing anything.
        for (const int value : {-1, 8, 9}) {
            sounds.playSHZ_Game1ZhongxianAudio(value);
            sounds.playTBNN_GameEndAudio(value);
        }
    };

    playAll();
    EXPECT_THAT(heard,
                ElementsAre("sound_res/GAME_BLACKGROUND.mp3", "sound_res/0_cs3.wav", "sound_res/m/call_banker_1.wav",
                            "sound_res/putong/man/nn10_1.wav", "sound_res/1_cs3.wav", "sound_res/w/call_banker_2.wav",
                            "sound_res/putong/wom/nn10_0.wav", "sound_res/shuihuchuan3.mp3"));
    heard.clear();
    hall.mute = true;
    playAll();
    EXPECT_THAT(heard, testing::IsEmpty());
    // The first round started the background music, so an empty name here means that it was
    // stopped, not merely that no new music began.
    EXPECT_EQ(audio().currentMusic(), "");
}

TEST_F(ServicesTest, AnAnimationSkipsMissingFramesAndKeepsItsLastDelay)
{
    for (const char* name : {"f1.png", "f3.png", "f4.png"})
        frames().add(name, picture(writePicture(name, {4, 4})));
    AnimationMgr& manager = AnimationMgr::getInstance();
    // The numbers 1 to 3 ask for f1, f2 and f3. f2 does not exist and is left out, and f4 lies
    // beyond the range, so two frames of 0.25 s give the 0.5 s expected below.
    manager.loadAnimationFromFrame("f%d.png", 1, 3, "key");
    EXPECT_NEAR(manager.getAnimate({.name = "key", .delay = 0.25, .restore = false})->duration(), 0.5, 1e-6);

    auto& sprite = stage().add<Sprite>();
    // No delay is passed, and with apply off the 0.25 s set above stays in force. The end
    // therefore falls at 0.5 s, between the checks at 0.4 s and 0.6 s. The callback notes the
    // picture showing at that moment, which is still the last frame because restore was off.
    EXPECT_TRUE(
        manager.playAnimation(sprite, {.name = "key", .apply = false}, [&] { heard.push_back(sprite.pictureName()); }));
    screen.advance(0.4);
    EXPECT_THAT(heard, testing::IsEmpty());
    screen.advance(0.2);
    EXPECT_THAT(heard, ElementsAre("f3.png"));

    manager.removeCachedAnimation("key");
    EXPECT_FALSE(manager.playAnimation(sprite, {.name = "key"}));
}

TEST(AreaTable, HasAnEntryForEveryPlaceButNoDistrictsInTheLastProvince)
{
    // Keys are built from positions: A, B and C lead to 0-0, 0-1 and 0-2, and the single place in
    // 0-0 leads to 0-0-0. The value of 0-1 is no array, so its entry is empty and leads no
    // further. C is the last province, so 0-2-0 stays empty although the text lists "z" there. The
    // key "other" is never reached.
    const AreaTable table =
        parseAreaTable(R"({"0": ["A", "B", "C"], "0-0": ["a"], "0-0-0": ["x", "y"], "0-1": {"k": "v"},
                                               "0-2": ["c"], "0-2-0": ["z"], "other": ["o"]})");
    EXPECT_EQ(table, (AreaTable{{"0", {{0, "A"}, {1, "B"}, {2, "C"}}},
                                {"0-0", {{0, "a"}}},
                                {"0-0-0", {{0, "x"}, {1, "y"}}},
                                {"0-1", {}},
                                {"0-2", {{0, "c"}}},
                                {"0-2-0", {}}}));
    // Empty text, a wrong top-level type and truncated text end alike, in a table that still has
    // its root entry.
    for (const char* broken : {"", "[1]", R"({"0": )"})
        EXPECT_EQ(parseAreaTable(broken), (AreaTable{{"0", {}}}));
}

TEST_F(ServicesTest, TheAreaTableArrivesFromItsThreadAndKeepsEarlierEntries)
{
    hall.areaTable["0-1"] = {{0, "kept"}};
    getAreaConfig();
    // The table comes from another thread, so the screen is pumped until the root entry shows up.
    ASSERT_TRUE(screen.pumpUntil([&] { return hall.areaTable.contains("0"); }));
    EXPECT_EQ(hall.areaTable["0-0-0"][0], "东城区");
    EXPECT_EQ(hall.areaTable["0-1"][0], "kept");
}

TEST_F(ServicesTest, TextsComeFromThePropertyList)
{
    // The file is not there yet. The same key is found once it is written, so a failed lookup must
    // not be remembered.
    EXPECT_EQ(CUtilEx::getString("hello"), "");
    folder.write("string.plist",
                 "<plist><dict><key>txt_info</key><dict><key>hello</key><string>你好</string></dict></dict></plist>");
    EXPECT_EQ(CUtilEx::getString("hello"), "你好");
    EXPECT_EQ(CUtilEx::getString("other"), "");
}

class HostTest : public ServicesTest {
protected:
    HostTest()
    {
        host::install(std::make_shared<host::DesktopHost>());
        // The result is not needed; the call makes sure that the instance exists before a test
        // posts a reply.
        MultiPlatformMgr::getInstance();
    }

    std::function<void()> hear(std::string what)
    {
        // The text is captured by value and the fixture by pointer, so a handler may outlive the
        // argument but not the test.
        return [this, what] { heard.push_back(what); };
    }
};

TEST_F(HostTest, TheBackKeyGoesToTheNewestHandlerInForce)
{
    BackKey& key = BackKey::getInstance();
    Token lobby = key.push(hear("lobby"));
    Token table = key.push(hear("table"));
    auto& panel = stage().add();
    key.attach(panel, hear("panel"));
    screen.pressBack();
    // Hiding the panel puts its handler out of force without removing it, so the second press
    // falls to "table", the newest one left.
    panel.setVisible(false);
    lobby.reset();
    screen.pressBack();
    EXPECT_THAT(heard, ElementsAre("panel", "table"));

    table.reset();
    // With no handler in force, the key opens the quit prompt. Cancelling has to come first,
    // because confirming ends the director.
    for (const std::string button : {"pop_cancel", "pop_ensure"}) {
        screen.pressBack();
        ASSERT_TRUE(screen.waitForText("确定要退出游戏吗？"));
        EXPECT_FALSE(director().hasEnded());
        screen.tap(button);
    }
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(HostTest, TheHostsQuitEntryGoesToTheGamesThatTakeIt)
{
    GameTable::getInstance().add({.kind = 200, .hostBackKey = true});
    const Token handler = BackKey::getInstance().push(hear("lobby"));
    hall.gameKind = 200;
    host::post(&Replies::nativeQuitApp);
    // Gives the posted reply a few frames to arrive; otherwise the missing pop-up would prove
    // nothing.
    screen.step(3);
    EXPECT_FALSE(hall.currentPopLayer());

    // Without a game kind the same entry opens the prompt and bypasses the handler, so "lobby" is
    // still heard just once.
    hall.gameKind = kNoGameKind;
    host::post(&Replies::nativeQuitApp);
    EXPECT_TRUE(screen.waitForText("确定要退出游戏吗？"));
    EXPECT_THAT(heard, ElementsAre("lobby"));
}

TEST_F(HostTest, OnlyAReadablePhotoReachesTheDelegate)
{
    std::vector<int> widths;
    const Token delegate =
        MultiPlatformMgr::getInstance().setPlatformDelegate([&](const Image& photo) { widths.push_back(photo.width); });
    host::post(&Replies::nativeDidPickImgFinish, folder.write("broken.png", "not a picture"));
    host::post(&Replies::nativeDidPickImgFinish, writePicture("photo.png", {5, 4}));
    // A screen of 2 x 1 with one red pixel in its first frame.
    const std::string gif = "GIF89a\2\0\1\0\0\0\0,\0\0\0\0\1\0\1\0\x80\xFF\0\0\0\0\0\2\2\x44\1\0;"s;
    // The frame is 1 pixel wide but the screen is 2, and the delegate must see the width of the
    // screen.
    host::post(&Replies::nativeDidPickImgFinish, folder.write("photo.gif", gif));
    screen.step();
    EXPECT_THAT(widths, ElementsAre(5, 2));
}

TEST_F(HostTest, VibratesOnlyWhileVibrationIsOn)
{
    MultiPlatformMgr& platform = MultiPlatformMgr::getInstance();
    platform.vibrator();
    EXPECT_EQ(logs.count("Vibrating"), 0u);
    platform.switchVibratorState(true);
    platform.vibrator();
    // The count of 2 covers both the switching on and the call after it.
    EXPECT_EQ(logs.count("Vibrating"), 2u);
}

TEST_F(HostTest, TheDesktopLogsInAndNeverPays)
{
    Replies& replies = host::replies();
    std::vector<bool> payments;
    const auto paid = [&](bool result) { payments.push_back(result); };
    // One recorder serves the three payment replies, so the list shows how many came and that each
    // was a refusal, but not which one came first.
    const Token tokens[] = {
        replies.thirdLoginSuccess.set([&](const auto& who, int) { heard.push_back(who.account); }),
        replies.Login.set([&](const auto& who) { heard.push_back(who.account + " " + who.password); }),
        replies.weixinResult.set(paid), replies.zhifubaoResult.set(paid), replies.JFTPayResult.set(paid)};
    host::DesktopHost().thirdLogin();
    host::DesktopHost().thirdLogin();
    host::DesktopHost("alice", "secret").thirdLogin();
    host::current().appShopPay("order", 1, 6);
    host::current().zhifubaopay(6, "order", "gold");
    host::current().getPayType("token");
    screen.step();

    // Stops the test here if a login is absent, since heard[0] is read next. Two hosts without an
    // account must report the same generated one.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_THAT(heard, ElementsAre(testing::MatchesRegex("pc[0-9a-f]{24}"), heard[0], "alice secret"));
    EXPECT_THAT(payments, ElementsAre(false, false, false));
}

} // namespace
