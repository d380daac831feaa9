/*
 * Keeps timers sorted by due time and steps from one to the next; timers due together run in the
 * order they were added.
 */
#include "tests/standin/Clock.h"

namespace standin {

void Clock::after(double seconds, const void* owner, std::function<void()> action)
{
    m_timers.emplace(m_now + seconds, Timer{owner, std::move(action)});
}

void Clock::cancel(const void* owner)
{
    std::erase_if(m_timers, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void Clock::advance(double seconds)
{
    const double end = m_now + seconds;
    while (!m_timers.empty() && m_timers.begin()->first <= end) {
        // Taken out before it runs, so the action may add or cancel timers. One added for `end` or
        // earlier still runs in this call.
        const auto due = m_timers.extract(m_timers.begin());
        m_now = due.key();
        due.mapped().action();
    }
    m_now = end;
}

} // namespace standin
