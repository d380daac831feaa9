// The game is told to end by a signal: SIGTERM, as a session's end or a kill sends it, and SIGHUP, as the terminal that
// started the game sends it when it closes. Either ends the game as closing its window does, so an option that the
// player is changing is saved. Each case runs the game in a process of its own and signals it from here.

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Director.h"
#include "engine/Store.h"
#include "tests/window/WindowJourney.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace window_test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Case {
    const char* name;
    int signal;
};

void PrintTo(const Case& which, std::ostream* out)
{
    *out << which.name;
}

const Case kCases[] = {{"Terminated", SIGTERM}, {"HungUp", SIGHUP}};

/// Set in the game's own process, to the file that it writes once the option is being changed.
constexpr char kGameAlone[] = "GAMEHALL_WINDOW_END_SIGNAL";
constexpr auto kMostToEnd = 5s;

class EndSignalTest : public WindowJourney, public testing::WithParamInterface<Case> {};

TEST_P(EndSignalTest, EndsTheGameInOrderWithTheOptionsSaved)
{
    if (const char* ready = std::getenv(kGameAlone)) {
        // The game, in a process of its own: the player mutes the sound in the settings, which are saved when they
        // close, and the signal comes while they are open.
        start();
        logIn();
        click("set_btn");
        click("Button_quite");
        ASSERT_TRUE(runUntil([] { return HallDataMgr::getInstance().mute; }, 5));
        ASSERT_FALSE(engine::store().getBool("opt_mute"));
        std::ofstream(std::string(ready) + ".part") << getpid() << '\n';
        std::filesystem::rename(std::string(ready) + ".part", ready);
        runUntil([] { return engine::director().hasEnded(); }, 120);
        stop();
        // The writable path goes with this process: what the game saved is handed over.
        std::filesystem::copy_file(folder.path() / "store.json", std::string(ready) + ".store");
        return;
    }

    const std::string ready = (folder.path() / "ready").string();
    const std::string output = (folder.path() / "game.log").string();
    const int game = startGameAlone(kGameAlone, ready, output);
    ASSERT_GT(game, 0);
    const auto patience = Clock::now() + std::chrono::duration<double>(kPatience);
    while (!std::filesystem::exists(ready) && Clock::now() < patience && waitpid(game, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(50ms);
    if (!std::filesystem::exists(ready)) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        std::ifstream log(output);
        FAIL() << "the game did not open its settings; it said:\n"
               << std::string(std::istreambuf_iterator<char>(log), {});
    }

    kill(game, GetParam().signal);
    const auto sent = Clock::now();
    int status = 0;
    bool ended = false;
    while (!(ended = waitpid(game, &status, WNOHANG) == game) && Clock::now() < sent + 2 * kMostToEnd)
        std::this_thread::sleep_for(5ms);
    if (!ended) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    ASSERT_TRUE(ended) << "the game still ran after the signal";
    EXPECT_LE(Clock::now() - sent, kMostToEnd);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? std::string("killed by ") + strsignal(WTERMSIG(status))
                                : "exit status " + std::to_string(WEXITSTATUS(status)))
        << "; the game's output is in " << output;
    ASSERT_TRUE(std::filesystem::exists(ready + ".store")) << "the game's output is in " << output;
    EXPECT_TRUE(engine::Store(ready + ".store").getBool("opt_mute"));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignalTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace window_test
