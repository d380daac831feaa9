#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

/// While it lives, looks at the wall clock once a second on a thread of its own, and calls back there, once, when more
/// than the limit has passed. Its end waits for the thread.
class BackgroundWatchdog {
public:
    BackgroundWatchdog(int64_t limitSeconds, std::function<void()> onExpired);

    /// Looks at the clock now. Any thread may call.
    void check();
    /// Ends the thread and tells whether the callback has run.
    bool stop();

private:
    void watch(std::stop_token stopping);

    const int64_t m_deadline;
    const std::function<void()> m_onExpired;
    std::mutex m_mutex;
    bool m_expired = false;
    std::jthread m_thread;
};
