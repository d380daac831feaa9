/*
 * Sends SceneMgr from scene to scene of a made-up game and checks when it loads, when it switches
 * and what it drops. A scene is named by a key such as GAME_SCENE_200, or by the game's number and
 * a tag. One with resources to load appears after they are ready, with a wait pop-up up meanwhile;
 * the tests pump the screen until isLoading() turns false and then read the name of the top scene.
 */
#include "core/SceneMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Caches.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class SceneMgrTest : public support::EngineTest {
protected:
    SceneMgrTest()
    {
        // The table's picture must exist as a file before a test loads it.
        writePicture("table.png", {8, 8});
        GameTable::getInstance().add({
            .kind = 200,
            .lobby = entry("lobby", {tagUIResourceParam::sheet("public_res/public_res")}),
            .table = entry(
                "table", {tagUIResourceParam::effect("sound_res/Click.wav"), tagUIResourceParam::picture("table.png")}),
            .waiting = entry("waiting", {}),
        });
    }

    // The lambdas hold copies of the name and the list, because they are called long after this
    // function has returned.
    static SceneEntry entry(std::string name, UIResourceList resources)
    {
        const auto create = [name] {
            auto scene = make<Scene>();
            scene->setName(name);
            return scene;
        };
        return {.create = create, .resources = [resources] { return resources; }};
    }

    static std::string topScene() { return director().topScene()->name(); }
    bool waitForLoad()
    {
        return screen.waitUntil([this] { return !scenes.isLoading(); }, 1e9);
    }

    SceneMgr& scenes = SceneMgr::getInstance();
    HallDataMgr& hall = HallDataMgr::getInstance();
};

TEST_F(SceneMgrTest, LoadsBehindTheWaitPopUpAndThenSwitches)
{
    scenes.transitionScene("GAME_SCENE_200");
    EXPECT_TRUE(hall.currentPopLayer());
    // The old scene, which has no name, stays on top until the load is done.
    EXPECT_EQ(topScene(), "");
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(topScene(), "table");
    EXPECT_FALSE(hall.currentPopLayer());
}

TEST_F(SceneMgrTest, SwitchesAtOnceWithoutResourcesAndNotAtAllForAnUnknownKey)
{
    scenes.transitionScene("TEMP_SCENE_200");
    EXPECT_EQ(topScene(), "waiting");
    screen.finishTransition();

    // Put up as if a load were under way. An unknown key must take it down, or the player would be
    // stuck behind it.
    hall.AddpopLayer("", "", ModeType::Wait);
    scenes.transitionScene("BANK_SCENE_200");
    EXPECT_EQ(topScene(), "waiting");
    EXPECT_FALSE(hall.currentPopLayer());
    EXPECT_TRUE(scenes.isSceneMgrControl(200, kGameSceneTag));
    EXPECT_FALSE(scenes.isSceneMgrControl(104, kGameSceneTag));
}

TEST_F(SceneMgrTest, APreloadIsReportedOnceAndCountsForItsOwnKeyOnly)
{
    int reports = 0;
    // The second call finds this key already loading and its callback is dropped: 1 report, not
    // 11.
    scenes.preloaderScene(200, kGameSceneTag, [&] { ++reports; });
    scenes.preloaderScene(200, kGameSceneTag, [&] { reports += 10; });
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(topScene(), "");
    // No wait is needed here, as the preload has already fetched what the table uses.
    scenes.transitionScene("GAME_SCENE_200");
    EXPECT_EQ(topScene(), "table");

    scenes.preloaderScene(200, kGameSceneTag, [&] { ++reports; });
    ASSERT_TRUE(waitForLoad());
    // The finished preload was for the table. The lobby has another key and must start a load of
    // its own.
    scenes.transitionScene("PLAZA_SCENE_200");
    EXPECT_TRUE(scenes.isLoading());
    EXPECT_EQ(reports, 2);
}

TEST_F(SceneMgrTest, ASecondVisitGetsItsSheetsAgain)
{
    // Releasing the lobby's resources removes its frames. The second round fails if the sheet is
    // still taken for loaded and not read again.
    for (int visit = 0; visit < 2; ++visit) {
        scenes.transitionScene(200, kPlazaSceneTag);
        EXPECT_TRUE(frames().find("pop_frame.png"));
        scenes.doUISceneResourceRelease(scenes.getSceneRes("PLAZA_SCENE_200"));
        EXPECT_FALSE(frames().find("pop_frame.png"));
    }
}

TEST_F(SceneMgrTest, ALaterSwitchAbandonsALoad)
{
    scenes.transitionScene("GAME_SCENE_200");
    scenes.transitionScene(200, kTempSceneTag);
    // Waits for the abandoned textures too, and then two more steps, so that a late switch to the
    // table would have had its chance to happen.
    ASSERT_TRUE(screen.waitUntil([] { return textures().pendingCount() == 0; }));
    screen.step(2);
    EXPECT_EQ(topScene(), "waiting");
}

} // namespace
