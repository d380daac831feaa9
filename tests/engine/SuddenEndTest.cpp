/*
 * Checks that a sudden end kills the process groups registered with it, yet lets a file write that
 * is under way finish. A forked child plays the game: it registers a sleeping group, saves slowly
 * in a thread and then ends itself. The parent reads the child's exit status, the size of the
 * saved file and the fate of the sleeper. Forking keeps the end of the process away from the test
 * runner.
 */
#include "engine/SuddenEnd.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// A process of its own group that would sleep for long, as a desktop process stands in for.
pid_t sleeperGroup()
{
    const pid_t sleeper = fork();
    if (sleeper == 0) {
        setpgid(0, 0);
        execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Parent and child both set the group, so it exists whichever of them runs first and the
    // returned id can be used as a group id at once.
    setpgid(sleeper, sleeper);
    return sleeper;
}

TEST(SuddenEnd, KillsTheDesktopsGroupsAndLetsTheFileBeingSavedBeSavedWhole)
{
    support::TempFolder folder;
    const std::string file = (folder.path() / "saved").string();
    const std::string whole(4 << 20, 'x');
    const pid_t sleeper = sleeperGroup();

    const pid_t game = fork();
    if (game == 0) {
        engine::sudden::addGroup(sleeper);
        // A file that is still being written when the end comes, slowly, piece by piece.
        std::thread saving([&] {
            const engine::sudden::FileWrite writing;
            std::ofstream out(file + ".part", std::ios::binary);
            for (size_t at = 0; at < whole.size(); at += whole.size() / 8) {
                out.write(whole.data() + at, std::streamsize(whole.size() / 8));
                std::this_thread::sleep_for(40ms);
            }
            out.close();
            std::filesystem::rename(file + ".part", file);
        });
        // The save takes about 8 * 40 = 320 ms, so an end after 20 ms falls into the middle of it.
        std::this_thread::sleep_for(20ms);
        engine::sudden::end("The display :99 has gone; the game ends", engine::sudden::kDisplayGone);
    }

    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), engine::sudden::kDisplayGone);
    // With an error code a missing file gives a wrong size and a failed check instead of an
    // exception.
    std::error_code missing;
    EXPECT_EQ(std::filesystem::file_size(file, missing), whole.size());

    // The group was killed, not left to sleep.
    int sleeperStatus = 0;
    const auto patience = std::chrono::steady_clock::now() + 2s;
    while (waitpid(sleeper, &sleeperStatus, WNOHANG) == 0 && std::chrono::steady_clock::now() < patience)
        std::this_thread::sleep_for(5ms);
    // The status stays 0 while the sleeper runs, and that reads as not killed; then the test kills
    // and reaps it itself, so that no process outlives it.
    if (!WIFSIGNALED(sleeperStatus)) {
        kill(sleeper, SIGKILL);
        waitpid(sleeper, nullptr, 0);
    }
    EXPECT_TRUE(WIFSIGNALED(sleeperStatus) && WTERMSIG(sleeperStatus) == SIGKILL);
}

} // namespace
