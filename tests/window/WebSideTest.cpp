#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/ui/WebView.h"
#include "tests/window/PageServer.h"
#include "tests/window/WindowJourney.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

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
    /// Runs the running case once more as the game in a process of its own until it shows a page, ends that process
    /// with the signal, and expects the web side to go with it. The game has a display of its own, which goes with
    /// it; given the colour of its page, it shows on this test's display instead, which outlives the game as a
    /// desktop's does, and the page is waited for there.
    void endGame(int signal, std::optional<engine::Color> onThisDisplay = std::nullopt);
    /// In the game's own process of such a case, shows the rights page in that colour, says so, and goes on until it
    /// is ended or killed; returns whether this is that process.
    bool playsAlone(engine::Color page);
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

/// Set, to a file to write once the page shows, in the game's own process of the cases below.
constexpr char kGameAlone[] = "GAMEHALL_WINDOW_GAME_ALONE";
/// Set, to the display of the test that runs it, in such a process that shows on that display.
constexpr char kGameDisplay[] = "GAMEHALL_WINDOW_GAME_DISPLAY";

TEST_F(WebSideTest, NothingOfTheWebSideOutlivesAGameThatIsEndedOrKilled)
{
    if (playsAlone(kRights))
        return;
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        std::filesystem::remove(folder.path() / "shown");
        endGame(signal);
    }
}

bool WebSideTest::playsAlone(engine::Color page)
{
    const char* said = std::getenv(kGameAlone);
    if (!said)
        return false;
    if (const char* shared = std::getenv(kGameDisplay)) {
        // This process can neither click on the test's display nor read it: the button is tapped through the game's
        // input, and the test looks for the page.
        setenv("DISPLAY", shared, 1);
        start();
        engine::Node* button = nullptr;
        if (!runUntil([&] { return (button = shown("CopyRightBtn")) != nullptr; })) {
            ADD_FAILURE() << "the login scene shows no rights button";
            return true;
        }
        const engine::Vec2 middle = button->worldBox().center();
        engine::input().touchDown(middle);
        engine::input().touchUp(middle);
        if (!runUntil([this] { return webView() && webView()->showsPage(); })) {
            ADD_FAILURE() << "the rights page does not show";
            return true;
        }
    } else if (!waitForPage(page, onScreen(openRights()))) {
        return true;
    }
    // The page's scripts have begun.
    runFor(1);
    std::ofstream(said) << "shown";
    runUntil([] { return engine::director().hasEnded(); }, 120);
    // The game ends before the test's own servers do.
    stop();
    return true;
}

void WebSideTest::endGame(int signal, std::optional<engine::Color> onThisDisplay)
{
    const std::string shown = (folder.path() / "shown").string();
    const std::string log = (folder.path() / "game.log").string();
    if (onThisDisplay)
        setenv(kGameDisplay, std::getenv("DISPLAY"), 1);
    const int game = startGameAlone(kGameAlone, shown, log);
    unsetenv(kGameDisplay);
    ASSERT_GT(game, 0);

    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatience);
    while (!std::filesystem::exists(shown) && std::chrono::steady_clock::now() < end &&
           waitpid(game, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(std::filesystem::exists(shown)) << "the game did not show its page; its output is in " << log;
    if (onThisDisplay) {
        while (countColour(*onThisDisplay, {}).outside < 1000 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_GE(countColour(*onThisDisplay, {}).outside, 1000) << "the game's page does not show";
    }
    // The processes of the web side are known by their numbers too: one whose parent has just gone may be missed
    // among the test's.
    std::vector<int> webSide = desktopProcesses();
    EXPECT_THAT(webSide, SizeIs(1));
    const std::vector<int> engines = webEngineProcesses();
    EXPECT_THAT(engines, Not(IsEmpty()));
    webSide.insert(webSide.end(), engines.begin(), engines.end());
    const auto gone = [&](double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            if (webSideEnds(0) && std::ranges::none_of(webSide, isRunning))
                return true;
            if (std::chrono::steady_clock::now() >= end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    };

    const auto sent = std::chrono::steady_clock::now();
    kill(game, signal);
    waitpid(game, nullptr, 0);
    const auto ended = std::chrono::steady_clock::now();
    const bool inTime = gone(3);
    const auto left = std::ranges::count_if(webSide, isRunning);
    // Waited for further, so that what it takes is known, and nothing is left for the next case.
    gone(20);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - ended).count();
    std::printf("%s: the game ended %.2f s after the signal, the web side %.2f s after the game\n", strsignal(signal),
                std::chrono::duration<double>(ended - sent).count(), took);
    EXPECT_TRUE(inTime) << left << " of the web side's " << webSide.size() << " processes still ran 3 s later";
}

/// A page of the test's own as the rights page, whose script, once the page shows, ends or never yields.
struct PageScript {
    const char* name;
    const char* script;
    bool busy;

    friend void PrintTo(const PageScript& page, std::ostream* out) { *out << page.name; }
};

/// Whatever a page's script runs, its web process ends with it, and nothing of the web side outlives the game.
class WebSidePageTest : public WebSideTest, public testing::WithParamInterface<PageScript> {
protected:
    WebSidePageTest()
    {
        pages.onScriptedPage("/bq/copyrightinfo.aspx", GetParam().script);
        moreSettings = pages.setting();
    }

    /// The seconds of a core that a process has had so far.
    static double cpuSeconds(int pid)
    {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        // pid (name), then the state and ten fields more before the user and the system time.
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        std::string field;
        for (int skipped = 0; skipped < 11; ++skipped)
            rest >> field;
        double user = 0;
        double system = 0;
        rest >> user >> system;
        return (user + system) / double(sysconf(_SC_CLK_TCK));
    }

    PageServer pages;
};

TEST_P(WebSidePageTest, APagesWebProcessEndsWithItsPopUp)
{
    const engine::Rect area = onScreen(openRights());
    ASSERT_TRUE(waitForPage(kOwnPage, area, 0.5));
    const std::vector<int> processes = webEngineProcesses("WebKitWebProces");
    ASSERT_THAT(processes, SizeIs(1));
    const int page = processes.front();
    // A page that never yields keeps a core at work once its script has begun.
    runFor(0.5);
    const double before = cpuSeconds(page);
    runFor(1);
    if (GetParam().busy) {
        ASSERT_GT(cpuSeconds(page) - before, 0.5) << "the page's script does not keep its process at work";
    }

    closeView("Close");
    const auto closed = std::chrono::steady_clock::now();
    EXPECT_TRUE(runUntil([page] { return !isRunning(page); }, 3)) << "the page's web process still ran 3 s later";
    // Waited for further, so that what it takes is known.
    runUntil([page] { return !isRunning(page); }, 20);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - closed).count();
    std::printf("the page's web process was gone %.2f s after its pop-up closed\n", took);
    EXPECT_TRUE(waitForNoPage(kOwnPage, area));
    // The toolkit's process goes on, and shows the next page.
    EXPECT_EQ(ends(), 0u);
    click("CopyRightBtn");
    EXPECT_TRUE(waitForPage(kOwnPage, onScreen(openedView()), 0.5));
    EXPECT_EQ(logs.count("The web page's process"), 0u);
    closeView("Close");
}

TEST_P(WebSidePageTest, NothingOfTheWebSideOutlivesAGameThatIsEndedOrKilled)
{
    if (playsAlone(kOwnPage))
        return;
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        std::filesystem::remove(folder.path() / "shown");
        endGame(signal, kOwnPage);
    }
}

INSTANTIATE_TEST_SUITE_P(, WebSidePageTest,
                         testing::Values(PageScript{"calm", "setTimeout(function(){document.title='done'},300)", false},
                                         PageScript{"busy", kScriptThatNeverYields, true}),
                         [](const testing::TestParamInfo<PageScript>& info) { return info.param.name; });

} // namespace
} // namespace window_test
