#include "bench/Bench.h"
#include "engine/Runtime.h"
#include "tests/standin/Operator.h"
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kStarts = 5;

/// Runs the real program without a display until it has drawn one frame and ended.
void drawFirstFrame(std::string settingsFile)
{
    // Going through env sets the two SDL variables for the child alone; this process keeps its own
    // environment.
    std::array<std::string, 8> words{"env",
                                     "SDL_VIDEODRIVER=offscreen",
                                     "SDL_AUDIODRIVER=dummy",
                                     engine::libraryDirectory() + "gamehall",
                                     "--frames",
                                     "1",
                                     "--settings",
                                     std::move(settingsFile)};
    // Points into the strings of `words`, which therefore must stay unchanged until the child is
    // launched.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // Stays -1 when the launch fails, so a failed launch, an exit code other than 0 and a death by
    // signal all end in the throw below.
    int status = -1;
    if (posix_spawnp(&child, arguments.front(), &quiet, nullptr, arguments.data(), environ) == 0)
        waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&quiet);
    if (status != 0)
        throw std::runtime_error("the client did not draw its first frame");
}

/// The median of several first starts. It includes the program's shutdown, so it errs on the slow side.
double startToLogin()
{
    const standin::Operator servers;
    std::vector<double> milliseconds;
    for (int start = 0; start < kStarts; ++start) {
        // An empty folder each time, so nothing that one start stores can speed up the next.
        const support::TempFolder folder;
        const std::string settings =
            folder.write("settings.json", servers.settingsJson(R"("writable_path": ")" + folder.path().string() + '"'));
        milliseconds.push_back(1000 * bench::secondsOf([&] { drawFirstFrame(settings); }));
    }
    return bench::percentile(milliseconds, 0.5);
}

const bench::Figure kStartToLogin("start_to_login_ms", startToLogin, {.atMost = 1000});

} // namespace
