#pragma once

#include "engine/Label.h"

namespace table {

/// Counts whole seconds down and draws nothing, for a table whose layout has the digits. Add it as a child.
class Countdown : public engine::Node {
public:
    /// `onTick` is given the seconds left after each step. The count ends on reaching `expiresAt`.
    explicit Countdown(std::function<void(int left)> onTick, int expiresAt = 0);

    /// Starting a running count keeps its rhythm. `expired` runs once, after the count has stopped, and may start it
    /// again.
    void start(int seconds, std::function<void()> expired = {});
    void stop();
    bool isCounting() const;
    int secondsLeft() const { return m_left; }

private:
    void countDown();

    const std::function<void(int)> m_onTick;
    const int m_expiresAt;
    std::function<void()> m_expired;
    int m_left = 0;
};

struct ClockStyle {
    const char* background = "bg_clock.png";
    /// A strip that starts at '0'.
    const char* digits = "game/game_timenum.png";
    engine::Size digitSize;
    int expiresAt = 0;
    /// Otherwise the digits stay as they are until the first step.
    bool showsStart = true;
    /// Steps read "09", not "9".
    bool padsSteps = false;
};

/// A clock face with digits, centred on its position and shown only while it counts.
class GameClockNode : public engine::Node {
public:
    explicit GameClockNode(const ClockStyle& style);

    void startCountDown(int seconds, std::function<void()> expired = {});
    void stopCountDown();
    bool isCounting() const { return m_countdown.isCounting(); }
    int secondsLeft() const { return m_countdown.secondsLeft(); }
    /// Sounds a warning on each of the last steps, from 4 down.
    void setWarns(bool warns) { m_warns = warns; }

private:
    void onTick(int left);

    const ClockStyle m_style;
    engine::AtlasLabel& m_digits;
    Countdown& m_countdown;
    bool m_warns = false;
};

} // namespace table
