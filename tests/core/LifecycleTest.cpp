/*
 * Plays the client's life from start to restart on a clock that the tests move by hand. The first
 * part sends a seated player to the background and checks which absences cost the seat, whether
 * the watchdog or the return notices them. The second part checks what a start or a lobby sets up:
 * resolution, search paths, keys and volumes. Settings and stored options are written first and
 * take effect through restart().
 */
#include "app/Client.h"
#include "core/WeixinConfig.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "tests/core/CoreJourney.h"

namespace {

using namespace std::chrono_literals;
using testing::_;
using testing::ElementsAre;
using testing::EndsWith;

class Lifecycle : public CoreJourney {
protected:
    void SetUp() override
    {
        CoreJourney::SetUp();
        count(qvNd_EnterForeground, returns);
        // Counts the login scenes as they are built, so a second one would show even if the scene
        // on screen looked the same.
        GameTable::getInstance().createLoginScene = [this] {
            ++loginScenes;
            return sceneNamed("login")();
        };
        connectLogin();
        connectRoom();
        hall().inGame = true;
    }

    // The signs go together: one 3/4 packet to the room, both connections closed, one login scene
    // built and shown. A count of 2 would mean that the stay was ended twice.
    void expectStayEnded(bool ended)
    {
        EXPECT_EQ(sent(Line::Room, 3, 4).size(), ended ? 1u : 0u);
        EXPECT_EQ(servers.connections().size(), ended ? 0u : 2u);
        EXPECT_EQ(loginScenes, ended ? 1 : 0);
        EXPECT_EQ(sceneName(), ended ? "login" : "stage");
    }

    int returns = 0;
    int loginScenes = 0;
};

TEST_F(Lifecycle, AbsencesOfUpToNinetySecondsDoNotAddUp)
{
    // 90 + 90 seconds would be over the limit if absences were summed. The -500 stands for a clock
    // that was set back meanwhile.
    stayInBackground(90);
    stayInBackground(90);
    stayInBackground(-500);
    // This return has no departure before it and is not reported: the count stays at the 3 real
    // ones.
    client().enterForeground();
    EXPECT_EQ(returns, 3);
    expectStayEnded(false);
}

TEST_F(Lifecycle, TheWatchdogGivesTheSeatUpOnceFromItsOwnThread)
{
    client().enterBackground();
    engine::clock().advance(91s);
    EXPECT_TRUE(screen.pumpUntil([this] { return servers.connections().empty(); }));
    // 91 + 28 = 119 seconds away. The extra check must not give the seat up again, and the login
    // scene has to wait until the player is back.
    engine::clock().advance(28s);
    client().application().watchdog()->check();
    EXPECT_EQ(loginScenes, 0);

    client().enterForeground();
    EXPECT_EQ(returns, 1);
    expectStayEnded(true);
}

TEST_F(Lifecycle, ALateReturnEndsTheStayEvenIfTheWatchdogSlept)
{
    // With the watchdog stopped after the departure, only enterForeground() is left to measure the
    // absence.
    const auto sleepThrough = [this](std::chrono::seconds absence) {
        client().enterBackground();
        client().application().watchdog()->stop();
        engine::clock().advance(absence);
        client().enterForeground();
    };
    sleepThrough(119s);
    // The limit for a return is 120 seconds, and 119 stay below it. An absence of 100,001 seconds
    // does not end the stay either, so the test is more than a plain minimum.
    sleepThrough(100'001s);
    expectStayEnded(false);
    sleepThrough(120s);
    expectStayEnded(true);
    EXPECT_EQ(returns, 1);
}

using Launch = CoreJourney;

TEST_F(Launch, TheHallKeepsTheWindowsShapeAtAFixedHeightOrWidth)
{
    // Landscape windows get the height 648: 2340 x 1080 becomes 2340 * 648 / 1080 = 1404 wide.
    // Portrait ones get the width 1152: 1080 x 1920 becomes 1920 * 1152 / 1080 = 2048 high. A
    // square window gets 1152 x 648.
    const std::vector<std::array<int, 4>> cases{
        {1920, 1080, 1152, 648},  {2340, 1080, 1404, 648}, {1024, 768, 864, 648},
        {1080, 1920, 1152, 2048}, {700, 700, 1152, 648},
    };
    EXPECT_EQ(engine::winSize(), engine::Size(1150, 648));
    for (const auto& [width, height, designWidth, designHeight] : cases) {
        hall().mainSystemSize = {width, height};
        hall().toMainSystemScale();
        EXPECT_EQ(engine::winSize(), engine::Size(designWidth, designHeight));
    }
}

TEST_F(Launch, ALobbyOpensWithItsFolderInFrontAndTheGamesResolution)
{
    GameTable& games = GameTable::getInstance();
    games.add({.kind = 9000, .folder = "Cards/", .lobby = {sceneNamed("lobby"), SceneChange::Fade}});
    EXPECT_FALSE(games.openLobby(9001));
    EXPECT_TRUE(games.openLobby(9000));
    EXPECT_EQ(sceneName(), "lobby");
    // Being first in the search paths, the game's folder wins over others that hold a file of the
    // same name.
    EXPECT_THAT(engine::files().searchPaths().at(0), EndsWith("/Cards/"));
    EXPECT_EQ(engine::winSize(), kDesignSize);
}

TEST_F(Launch, TheWeixinKeysComeFromTheSettings)
{
    // A piece of JSON without its braces, read at the restart.
    moreSettings = R"("weixin_pay_key": "operators-own-key", "share_host": "https://share.example")";
    restart();
    weixinConfig(1234);
    EXPECT_THAT(host.calls("weixinconfig"), ElementsAre(ElementsAre("wxc3a85e0f6d41b927", _, _, "operators-own-key")));
    EXPECT_THAT(host.calls("weixinShareConfig"),
                ElementsAre(ElementsAre(_, _, "https://share.example/wx46Share.html", "1234")));
    EXPECT_FALSE(logs.contains("operators-own-key"));
}

TEST_F(Launch, StoredOptionsSetTheVolumes)
{
    // Saves something other than a volume, so the restart finds options without one and must use
    // full volume.
    hall().saveTablepass("1234");
    restart();
    EXPECT_EQ(engine::audio().musicVolume(), 1);

    hall().musicVolume = 25;
    hall().saveConfig();
    restart();
    EXPECT_EQ(engine::audio().musicVolume(), 0.25f);
    EXPECT_EQ(engine::audio().effectsVolume(), 1);

    hall().mute = true;
    hall().saveConfig();
    restart();
    EXPECT_EQ(engine::audio().musicVolume() + engine::audio().effectsVolume(), 0);
    // Muting silences both outputs but leaves the stored 25 alone, so the player's choice is not
    // lost.
    EXPECT_EQ(hall().musicVolume, 25);
}

} // namespace
