/*
 * Tells wall and steady time as a base plus the time advanced by hand: the base is fixed in a
 * stepped clock and comes from the system's clocks otherwise.
 */
#include "engine/Clock.h"

#include "engine/Runtime.h"

namespace engine {

using namespace std::chrono;

namespace {

/// Where a stepped wall clock starts, so that screenshots repeat.
constexpr milliseconds kSteppedEpoch = sys_days(2026y / January / 1).time_since_epoch() + 12h;

} // namespace

Clock::Clock() : m_stepped(runtimeOptions().headless), m_start(steady_clock::now()) {}

int64_t Clock::wallMilliseconds() const
{
    const nanoseconds base = m_stepped ? nanoseconds(kSteppedEpoch) : system_clock::now().time_since_epoch();
    return duration_cast<milliseconds>(base + nanoseconds(m_advanced)).count() + m_wallShift;
}

int64_t Clock::steadyMilliseconds() const
{
    // Sixty stepped frames of 16,666,667 ns make 1,000,000,020 ns, so 1000 ms; rounded down, they
    // would make 999.
    const nanoseconds base = m_stepped ? 0ns : steady_clock::now() - m_start;
    return duration_cast<milliseconds>(base + nanoseconds(m_advanced)).count();
}

Clock& clock()
{
    return service<Clock>();
}

} // namespace engine
