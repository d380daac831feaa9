#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace engine {

constexpr int kFramesPerSecond = 60;
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
/// Rounded up, so that sixty frames are never less than a second.
constexpr std::chrono::nanoseconds kFrameTime(1'000'000'000 / kFramesPerSecond + 1);
/// Durations come as floats, which miss a whole number of frames by less than this.
constexpr double kTimeTolerance = 1e-4;

/// Wall and steady time, for any thread. In a headless runtime it moves only with stepped frames and `advance`.
class Clock {
public:
    Clock();

    /// Milliseconds since 1970.
    int64_t wallMilliseconds() const;
    int64_t wallSeconds() const { return wallMilliseconds() / 1000; }
    /// Milliseconds since the runtime began; never goes back.
    int64_t steadyMilliseconds() const;

    /// Lets time pass without a frame, as it does in the background.
    void advance(std::chrono::nanoseconds time) { m_advanced += time.count(); }
    /// Sets the wall clock alone forward or back.
    void shiftWall(std::chrono::milliseconds time) { m_wallShift += time.count(); }
    bool isStepped() const { return m_stepped; }

private:
    const bool m_stepped;
    const std::chrono::steady_clock::time_point m_start;
    std::atomic<int64_t> m_advanced{0};
    std::atomic<int64_t> m_wallShift{0};
};

Clock& clock();

} // namespace engine
