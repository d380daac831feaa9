// The game's desktop ends under it: the X server goes (the session ends, the server crashes), or the desktop cuts only
// the game's connection to it (a force-quit). Each try runs the game in a process of its own, on an X server of that
// process's own, and ends that server or that connection from here.

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Director.h"
#include "engine/ui/WebView.h"
#include "hall/GameList.h"
#include "tests/window/PageServer.h"
#include "tests/window/WindowJourney.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace window_test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// What the game shows when its desktop ends.
enum class Showing {
    LoginScene,
    Table,
    Page,
    /// A page whose script never yields, whose web process does not end by itself when its connection closes.
    BusyPage,
    Chooser,
};

/// How the desktop ends.
enum class Ending {
    ServerKilled,
    /// As when the session ends.
    ServerEnded,
    /// The server is killed, and the game is told to end at the same moment.
    ServerKilledAndGameTerminated,
    /// The desktop closes the game's connection to a server that goes on.
    ConnectionCut,
    /// The server is killed while the game is stopped: the web side ends by itself before the game goes on.
    ServerKilledWhileTheGameIsStopped,
};

struct Case {
    const char* name;
    Showing showing;
    Ending ending;
    /// The end races with whatever the game is doing, so each case is tried a few times.
    int tries;
    /// Xlib's own handler of the lost display ends the process with exit, from under the running game.
    bool xlibExits = false;
};

void PrintTo(const Case& which, std::ostream* out)
{
    *out << which.name;
}

const Case kCases[] = {
    {"AtTheLoginScene", Showing::LoginScene, Ending::ServerKilled, 3},
    {"AtTheLoginSceneWhenTheSessionEnds", Showing::LoginScene, Ending::ServerEnded, 2},
    {"AtATable", Showing::Table, Ending::ServerKilled, 2},
    {"WithAPageOpen", Showing::Page, Ending::ServerKilled, 3},
    {"WithAPageOpenWhenTheSessionEnds", Showing::Page, Ending::ServerEnded, 2},
    {"WithTheChooserOpen", Showing::Chooser, Ending::ServerKilled, 2},
    {"WithATermSignalAtTheSameMoment", Showing::Page, Ending::ServerKilledAndGameTerminated, 3},
    {"WhenOnlyTheGamesConnectionIsCut", Showing::Page, Ending::ConnectionCut, 3},
    {"WhenALibraryExitsFromUnderTheGame", Showing::Page, Ending::ServerKilled, 3, true},
    {"WithABusyPageWhileTheGameIsStopped", Showing::BusyPage, Ending::ServerKilledWhileTheGameIsStopped, 2},
};

/// Set in the game's own process, to the file that it writes once it shows what the case asks for.
constexpr char kGameAlone[] = "GAMEHALL_WINDOW_DESKTOP_ENDS";
/// The line that the game ends with, where it sees the display go and where the process exits from under it.
constexpr char kGone[] = "has gone; the game ends";
constexpr char kExited[] = "is made to exit while the game runs";
constexpr auto kMostToEnd = 2s;
/// A page whose script never yields takes its web engine over 3 s to end when every core of the machine is busy with
/// the other tests; a web side that outlives its desktop would run on for good.
constexpr auto kMostForTheWebSide = 6s;
/// A game that has not ended by then never will.
constexpr auto kHanging = 10s;

std::string describe(int status)
{
    if (WIFEXITED(status))
        return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("signal ") + strsignal(WTERMSIG(status));
    return "status " + std::to_string(status);
}

class DisplayEndTest : public WindowJourney, public testing::WithParamInterface<Case> {
protected:
    /// In the game's own process: brings the game to what the case asks for.
    void show(Showing showing);
    /// One try: the game in a process of its own, and the end of its desktop.
    void tryOnce(int attempt);

    std::optional<PageServer> m_pages;
};

void DisplayEndTest::show(Showing showing)
{
    switch (showing) {
    case Showing::LoginScene:
        start();
        runFor(0.5);
        break;
    case Showing::Page:
        ASSERT_TRUE(waitForPage(kRights, onScreen(openRights())));
        break;
    case Showing::BusyPage: {
        m_pages.emplace();
        m_pages->onScriptedPage("/bq/copyrightinfo.aspx", kScriptThatNeverYields);
        moreSettings = m_pages->setting();
        ASSERT_TRUE(waitForPage(kOwnPage, onScreen(openRights())));
        // Its script is busy by now.
        runFor(0.5);
        break;
    }
    case Showing::Chooser:
        start();
        logIn();
        click("head_back_btn");
        click("Button_head");
        click("custom_head");
        ASSERT_TRUE(runUntil([] { return display().showsWindow("选择头像图片"); }));
        break;
    case Showing::Table:
        start();
        logIn();
        // The hundred-player bull table: its package downloads, and its room seats the player at the shared table.
        click(hall::GameList::nameOf(104));
        click("room_0");
        ASSERT_TRUE(runUntil([] { return HallDataMgr::getInstance().inGame.load(); }));
        runUntil([] { return !engine::director().isChangingScene(); });
        runFor(1);
        break;
    }
}

void DisplayEndTest::tryOnce(int attempt)
{
    SCOPED_TRACE("try " + std::to_string(attempt));
    const Case& which = GetParam();
    const std::string ready = (folder.path() / ("ready" + std::to_string(attempt))).string();
    const std::string output = (folder.path() / ("game" + std::to_string(attempt) + ".log")).string();
    if (which.xlibExits)
        setenv("LD_PRELOAD", KEEP_XLIBS_HANDLER, 1);
    const int game = startGameAlone(kGameAlone, ready, output);
    unsetenv("LD_PRELOAD");
    ASSERT_GT(game, 0);
    const auto patience = Clock::now() + std::chrono::duration<double>(kPatience);
    while (!std::filesystem::exists(ready) && Clock::now() < patience && waitpid(game, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(50ms);
    int server = 0;
    std::string name;
    unsigned long window = 0;
    std::ifstream(ready) >> server >> name >> window;
    if (server <= 0) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        FAIL() << "the game did not come to what the case shows; its output is in " << output;
    }

    auto ending = Clock::now();
    switch (which.ending) {
    case Ending::ServerKilled:
        kill(server, SIGKILL);
        break;
    case Ending::ServerEnded:
        kill(server, SIGTERM);
        break;
    case Ending::ServerKilledAndGameTerminated:
        kill(server, SIGKILL);
        while (isRunning(server) && Clock::now() < ending + 1s)
            std::this_thread::yield();
        kill(game, SIGTERM);
        break;
    case Ending::ConnectionCut:
        // As a desktop's force-quit does. The server goes as soon as the game has, which would end a connection of
        // this test's own to it, and the test with it: another program cuts the game's.
        std::system(("DISPLAY=" + name + " xdotool windowkill " + std::to_string(window)).c_str());
        break;
    case Ending::ServerKilledWhileTheGameIsStopped:
        kill(game, SIGSTOP);
        kill(server, SIGKILL);
        EXPECT_TRUE(webSideEnds(std::chrono::duration<double>(kMostForTheWebSide).count()))
            << desktopProcesses().size() << " toolkit and " << webEngineProcesses().size()
            << " web engine processes still run while the game is stopped";
        ending = Clock::now();
        kill(game, SIGCONT);
        break;
    }

    int status = 0;
    bool ended = false;
    while (!(ended = waitpid(game, &status, WNOHANG) == game) && Clock::now() < ending + kHanging)
        std::this_thread::sleep_for(5ms);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - ending);
    if (!ended) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    // The server has come to this test, whose own it is to reap, so its number is still its own.
    kill(server, SIGKILL);
    std::printf("%s, try %d: the game ended %lld ms after its desktop\n", which.name, attempt,
                static_cast<long long>(took.count()));
    RecordProperty("end_ms_" + std::to_string(attempt), std::to_string(took.count()));
    EXPECT_TRUE(ended) << "the game still ran " << kHanging.count() << " s after its desktop ended";
    EXPECT_LE(took, kMostToEnd);
    if (ended) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << describe(status);
    }
    std::ifstream log(output);
    const std::string lines(std::istreambuf_iterator<char>(log), {});
    const std::string_view line = which.xlibExits ? kExited : kGone;
    size_t gone = 0;
    for (size_t at = lines.find(line); at != std::string::npos; at = lines.find(line, at + 1))
        ++gone;
    EXPECT_EQ(gone, 1u) << "the game's output is in " << output;

    // Nothing of the web side runs on.
    const auto left = std::chrono::duration<double>(ending + kMostForTheWebSide - Clock::now()).count();
    EXPECT_TRUE(webSideEnds(std::max(left, 0.0))) << desktopProcesses().size() << " toolkit and "
                                                  << webEngineProcesses().size() << " web engine processes still run";
}

TEST_P(DisplayEndTest, TheGameEndsWithItsDesktop)
{
    if (const char* ready = std::getenv(kGameAlone)) {
        // The game, in a process of its own: it comes to what the case shows, says where it is, and goes on until
        // its desktop ends it.
        show(GetParam().showing);
        if (HasFatalFailure())
            return;
        const std::string written = std::string(ready) + ".part";
        std::ofstream(written) << display().serverProcess() << ' ' << display().name() << ' '
                               << display().largestWindowId() << '\n';
        std::filesystem::rename(written, ready);
        runUntil([] { return engine::director().hasEnded(); }, 120);
        return;
    }
    for (int attempt = 1; attempt <= GetParam().tries && !HasFatalFailure(); ++attempt)
        tryOnce(attempt);
}

INSTANTIATE_TEST_SUITE_P(Desktops, DisplayEndTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace window_test
