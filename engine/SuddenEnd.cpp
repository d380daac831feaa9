#include "engine/SuddenEnd.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/Log.h"

#ifdef GAMEHALL_X11
#include <X11/Xlib.h>
#endif

namespace engine::sudden {
namespace {

using namespace std::chrono_literals;

/// How long the end waits for the files being written; a write that takes longer is on a disk that has gone too.
constexpr auto kFilePatience = 1s;

/// A few processes at a time: the pages' and the chooser's.
std::array<std::atomic<pid_t>, 8> s_groups{};

std::atomic<int> s_fileWrites{0};
std::atomic<bool> s_ending{false};
std::atomic<bool> s_runtimeLives{false};

/// Waits for the process to end: a thread that would begin anything once the end has begun.
[[noreturn]] void waitForTheEnd()
{
    for (;;)
        pause();
}

void exitingUnderTheRuntime()
{
    if (s_runtimeLives)
        end("The process is made to exit while the game runs; it ends at once", EXIT_FAILURE);
}

} // namespace

void addGroup(pid_t group)
{
    for (auto& slot : s_groups) {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, group))
            return;
    }
}

void removeGroup(pid_t group)
{
    for (auto& slot : s_groups) {
        pid_t held = group;
        slot.compare_exchange_strong(held, 0);
    }
}

FileWrite::FileWrite()
{
    for (;;) {
        if (s_ending)
            waitForTheEnd();
        ++s_fileWrites;
        if (!s_ending)
            return;
        --s_fileWrites;
    }
}

FileWrite::~FileWrite()
{
    --s_fileWrites;
}

void end(const std::string& line, int status)
{
    if (s_ending.exchange(true))
        waitForTheEnd();
    log(LogLevel::Warning, line);
    // The desktop's processes have windows on the same display, or pages that would run on without the game.
    for (auto& slot : s_groups) {
        if (const pid_t group = slot.exchange(0); group > 0)
            kill(-group, SIGKILL);
    }
    const auto patience = std::chrono::steady_clock::now() + kFilePatience;
    while (s_fileWrites > 0 && std::chrono::steady_clock::now() < patience)
        std::this_thread::sleep_for(5ms);
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

void watchDisplay()
{
#ifdef GAMEHALL_X11
    // Xlib's own handler would call exit, whose teardown waits for ever on the connection that has gone.
    XSetIOErrorHandler([](Display* display) -> int {
        end(std::string("The display ") + DisplayString(display) + " has gone; the game ends", kDisplayGone);
    });
    // The connection's writes find out that it has gone too, and must not end the process before the handler can.
    signal(SIGPIPE, SIG_IGN);
#endif
}

void guardExit(bool running)
{
    [[maybe_unused]] static const bool registered = std::atexit(&exitingUnderTheRuntime) == 0;
    s_runtimeLives = running;
}

} // namespace engine::sudden
