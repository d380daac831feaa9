#pragma once

#include <mutex>

#include "engine/Clock.h"
#include "engine/Token.h"

namespace engine {

class Node;

/// Something that the scheduler advances once a frame. While its owner is off stage it waits.
class Task {
public:
    virtual ~Task() = default;
    virtual void tick() = 0;

    const Node* owner = nullptr;
    bool ended = false;
};

/// Fires at most once a frame, and carries the remainder over so that it does not drift.
class Timer : public Task {
public:
    Timer(float interval, bool repeats, std::function<void()> callback);
    void tick() override;
    /// Keeps the time that has passed.
    void change(float interval, std::function<void()> callback);
    bool repeats() const { return m_repeats; }

private:
    double m_interval;
    double m_elapsed = 0;
    bool m_repeats;
    std::shared_ptr<std::function<void()>> m_callback;
};

/// Runs actions and timers in frame time, and functions that other threads hand over. Nodes have timers of their own;
/// the ones here are for objects outside any scene. What is started during a frame's pass begins with the next.
class Scheduler {
public:
    Token everyFrame(std::function<void()> callback) { return every(0, std::move(callback)); }
    Token every(float seconds, std::function<void()> callback);
    Token after(float seconds, std::function<void()> callback);

    /// Runs the function on the engine thread at the start of the next frame. Any thread may call this.
    void post(std::function<void()> function);
    void runPosted();
    bool hasPosted();

    /// Called at the start of every frame, and by tests that deliver what has arrived without letting time pass.
    /// It is the place to drain a queue that another thread fills.
    Token addPump(std::function<void()> pump) { return m_pumps.connect(std::move(pump)); }
    /// Runs the posted functions and then the pumps.
    void pump();

    void addAction(std::shared_ptr<Task> action) { m_actions.push_back(std::move(action)); }
    void addTimer(std::shared_ptr<Task> timer) { m_timers.push_back(std::move(timer)); }
    /// One frame: the actions and then the timers, each in the order of their start.
    void tick();
    size_t taskCount() const;
    /// Drops everything that is waiting to run.
    void clear();

private:
    Token start(std::shared_ptr<Timer> timer);

    std::vector<std::shared_ptr<Task>> m_actions;
    std::vector<std::shared_ptr<Task>> m_timers;
    Signal<> m_pumps;
    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

Scheduler& scheduler();

} // namespace engine
