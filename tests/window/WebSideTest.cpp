#include "engine/Director.h"
#include "engine/ui/WebView.h"
#include "tests/window/WindowJourney.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>

extern char** environ;

namespace window_test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// Whatever becomes of the desktop's toolkit process and its web engine, the game goes on.
class WebSideTest : public WindowJourney {
protected:
    /// Waits until the view says itself that its page cannot be shown, and returns where it is on the screen.
    engine::Rect cannotShow()
    {
        EXPECT_TRUE(runUntil([this] { return webView() && webView()->cannotShowPage(); }));
        const engine::Rect area = onScreen(openedView(false));
        EXPECT_TRUE(waitForPage(kCannotShow, area, 0.5));
        return area;
    }
    /// Closes the web view's pop-up with that button.
    void closeView(const std::string& button)
    {
        click(button);
        EXPECT_TRUE(runUntil([this] { return !webView(); }));
    }
    size_t ends() const { return logs.count("web pages process has ended"); }
    /// Runs the game in a process of its own until it shows a page, and ends that process with the signal.
    void endGame(int signal);
    size_t starts() const { return logs.count("web pages process has started"); }
};

TEST_F(WebSideTest, AWebEngineWhosePageProcessCannotStartLeavesTheGameStanding)
{
    // Every page process of the web engine ends as it starts, and the web engine gives up its own process for it.
    setenv("LD_PRELOAD", END_WEB_PROCESS, 1);
    start();
    click("CopyRightBtn");
    const engine::Rect rights = cannotShow();
    EXPECT_EQ(ends(), 1u);
    shoot("web_side_cannot_start");
    closeView("Close");
    EXPECT_TRUE(waitForNoPage(kCannotShow, rights));

    // The activity page that opens after the login starts the process again, and fares no better.
    click("Button_login");
    cannotShow();
    EXPECT_EQ(ends(), 2u);
    closeView("Notice/Close");
    click("reward/Button_close");

    // Where the page process can start again, the next page shows.
    unsetenv("LD_PRELOAD");
    click("rank_btn");
    EXPECT_TRUE(waitForPage(kRanking, onScreen(openedView())));
    EXPECT_EQ(starts(), 3u);
    EXPECT_EQ(ends(), 2u);
    closeView("Button_1");
}

TEST_F(WebSideTest, AToolkitProcessThatIsKilledLeavesTheGameStandingAndIsStartedAgainAFewTimes)
{
    start();
    for (size_t killed = 1; killed <= 3; ++killed) {
        click("CopyRightBtn");
        const engine::Rect area = onScreen(openedView());
        ASSERT_TRUE(waitForPage(kRights, area));
        ASSERT_THAT(desktopProcesses(), SizeIs(1));
        ASSERT_THAT(webEngineProcesses(), Not(IsEmpty()));
        kill(desktopProcesses().front(), SIGKILL);
        EXPECT_EQ(cannotShow(), area);
        EXPECT_EQ(ends(), killed);
        // The web engine's processes go with it.
        EXPECT_TRUE(runUntil([] { return webEngineProcesses().empty(); }, 3));
        if (killed == 1)
            shoot("web_side_killed");
        closeView("Close");
        EXPECT_TRUE(waitForNoPage(kCannotShow, area));
    }
    // A toolkit that ends so often is not started again: the view shows the page's address, as without a display.
    click("CopyRightBtn");
    engine::ui::WebView& view = openedView(false);
    runFor(1);
    EXPECT_FALSE(view.showsPage());
    EXPECT_FALSE(view.cannotShowPage());
    EXPECT_THAT(desktopProcesses(), IsEmpty());
    EXPECT_EQ(starts(), 3u);
    shoot("web_side_given_up");
    closeView("Close");
}

/// Set, to a file to write once the page shows, in the game's own process of the case below.
constexpr char kGameAlone[] = "GAMEHALL_WINDOW_GAME_ALONE";

TEST_F(WebSideTest, NothingOfTheWebSideOutlivesAGameThatIsEndedOrKilled)
{
    if (const char* shown = std::getenv(kGameAlone)) {
        // The game, in a process of its own: it shows a page, says so, and goes on until it is ended or killed.
        const engine::Rect area = onScreen(openRights());
        ASSERT_TRUE(waitForPage(kRights, area));
        std::ofstream(shown) << "shown";
        runUntil([] { return engine::director().hasEnded(); }, 120);
        return;
    }
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        std::filesystem::remove(folder.path() / "shown");
        endGame(signal);
    }
}

void WebSideTest::endGame(int signal)
{
    const std::string shown = (folder.path() / "shown").string();
    const std::string log = (folder.path() / "game.log").string();
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=WebSideTest.NothingOfTheWebSideOutlivesAGameThatIsEndedOrKilled";
    char* arguments[] = {program.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    setenv(kGameAlone, shown.c_str(), 1);
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, program.c_str(), &actions, nullptr, arguments, environ), 0);
    unsetenv(kGameAlone);
    posix_spawn_file_actions_destroy(&actions);

    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatience);
    while (!std::filesystem::exists(shown) && std::chrono::steady_clock::now() < end &&
           waitpid(game, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(std::filesystem::exists(shown)) << "the game did not show its page; its output is in " << log;
    EXPECT_THAT(desktopProcesses(), SizeIs(1));
    EXPECT_THAT(webEngineProcesses(), Not(IsEmpty()));

    kill(game, signal);
    waitpid(game, nullptr, 0);
    EXPECT_TRUE(webSideEnds(3)) << desktopProcesses().size() << " toolkit and " << webEngineProcesses().size()
                                << " web engine processes still run";
}

} // namespace
} // namespace window_test
