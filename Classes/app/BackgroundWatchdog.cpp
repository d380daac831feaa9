/*
 * Calls a function once when the wall clock has passed a deadline, which a thread of its own
 * checks about once a second.
 */
#include "app/BackgroundWatchdog.h"

#include "engine/Clock.h"

#include <condition_variable>
#include <utility>

BackgroundWatchdog::BackgroundWatchdog(int64_t limitSeconds, std::function<void()> onExpired)
    : m_deadline(engine::clock().wallSeconds() + limitSeconds), m_onExpired(std::move(onExpired)),
      m_thread([this](std::stop_token stopping) { watch(stopping); })
{
}

void BackgroundWatchdog::check()
{
    const std::scoped_lock lock(m_mutex);
    if (engine::clock().wallSeconds() > m_deadline && !std::exchange(m_expired, true))
        m_onExpired();
}

bool BackgroundWatchdog::stop()
{
    // Replacing the thread asks it to stop and joins it. This must come before the lock, as the
    // thread may be waiting for m_mutex in check().
    m_thread = {};
    const std::scoped_lock lock(m_mutex);
    return m_expired;
}

void BackgroundWatchdog::watch(std::stop_token stopping)
{
    std::mutex sleeping;
    std::unique_lock lock(sleeping);
    std::condition_variable_any wake;
    // A stop request ends the wait at once.
    while (!wake.wait_for(lock, stopping, std::chrono::seconds(1), [&] { return stopping.stop_requested(); }))
        check();
}
