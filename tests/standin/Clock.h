#pragma once

#include <functional>
#include <map>

namespace standin {

/// The servers' time. It moves only when it is advanced, by a test or by the program's real-time loop.
class Clock {
public:
    /// Seconds since the start.
    double now() const { return m_now; }
    /// Runs `action` once after `seconds`, unless its owner's timers are cancelled first.
    void after(double seconds, const void* owner, std::function<void()> action);
    void cancel(const void* owner);
    /// Runs the timers that fall due, in order, each at its own time.
    void advance(double seconds);

private:
    struct Timer {
        const void* owner;
        std::function<void()> action;
    };

    double m_now = 0;
    std::multimap<double, Timer> m_timers;
};

} // namespace standin
