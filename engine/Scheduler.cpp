/*
 * Steps two task lists once a frame and runs functions that other threads have posted. Firing once
 * or cancelling through a Token only flags a task as ended; tick skips flagged tasks and removes
 * them after both passes. The lists own the timers while Tokens hold weak pointers, so either may
 * go first.
 */
#include "engine/Scheduler.h"

#include "engine/Node.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

void tickAll(std::vector<std::shared_ptr<Task>>& tasks, size_t count)
{
    // Goes by index because a tick may append and move the storage, and rechecks the size because
    // it may also clear the list.
    for (size_t i = 0; i < count && i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (!task.ended && (!task.owner || task.owner->isRunning()))
            task.tick();
    }
}

void dropEnded(std::vector<std::shared_ptr<Task>>& tasks)
{
    // What a task has captured may start other tasks as it is destroyed, so that happens after the list is whole.
    size_t kept = 0;
    for (auto& task : tasks) {
        if (!task->ended)
            std::swap(tasks[kept++], task);
    }
    if (kept == tasks.size())
        return;
    const std::vector ended(std::make_move_iterator(tasks.begin() + kept), std::make_move_iterator(tasks.end()));
    tasks.resize(kept);
}

} // namespace

Timer::Timer(float interval, bool repeats, std::function<void()> callback) : m_repeats(repeats)
{
    change(interval, std::move(callback));
}

void Timer::change(float interval, std::function<void()> callback)
{
    m_interval = interval;
    m_callback = std::make_shared<std::function<void()>>(std::move(callback));
}

void Timer::tick()
{
    constexpr double kFrame = 1.0 / kFramesPerSecond;
    m_elapsed += kFrame;
    if (m_elapsed + kTimeTolerance < m_interval)
        return;
    // At 60 frames a second, an interval of 0.025 first fires on the second frame and keeps about
    // 0.0083. A remainder of a whole frame or more, as with interval 0, is dropped.
    m_elapsed -= m_interval;
    if (m_elapsed < kTimeTolerance || m_elapsed >= kFrame)
        m_elapsed = 0;
    // Set before the callback, so that a cancellation from inside it is not overwritten.
    ended = !m_repeats;
    // Keeps the function alive while it runs, even if it calls change or clear.
    const auto callback = m_callback;
    (*callback)();
}

Token Scheduler::every(float seconds, std::function<void()> callback)
{
    return start(std::make_shared<Timer>(seconds, true, std::move(callback)));
}

Token Scheduler::after(float seconds, std::function<void()> callback)
{
    return start(std::make_shared<Timer>(seconds, false, std::move(callback)));
}

Token Scheduler::start(std::shared_ptr<Timer> timer)
{
    addTimer(timer);
    return Token([weak = std::weak_ptr(timer)] {
        if (const auto live = weak.lock())
            live->ended = true;
    });
}

void Scheduler::post(std::function<void()> function)
{
    const std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(function));
}

void Scheduler::runPosted()
{
    std::vector<std::function<void()>> posted;
    {
        // Only the swap is locked, so a function may post again; that one waits for the next call.
        const std::lock_guard lock(m_postedMutex);
        posted.swap(m_posted);
    }
    for (const auto& function : posted)
        function();
}

bool Scheduler::hasPosted()
{
    const std::lock_guard lock(m_postedMutex);
    return !m_posted.empty();
}

void Scheduler::pump()
{
    runPosted();
    m_pumps();
}

void Scheduler::tick()
{
    const size_t timers = m_timers.size();
    tickAll(m_actions, m_actions.size());
    tickAll(m_timers, timers);
    dropEnded(m_actions);
    dropEnded(m_timers);
}

size_t Scheduler::taskCount() const
{
    const auto live = [](const auto& task) { return !task->ended; };
    return std::ranges::count_if(m_actions, live) + std::ranges::count_if(m_timers, live);
}

void Scheduler::clear()
{
    const auto actions = std::exchange(m_actions, {});
    const auto timers = std::exchange(m_timers, {});
    std::vector<std::function<void()>> posted;
    // Declared last, so the mutex is released before the dropped functions and their captures are
    // destroyed.
    const std::lock_guard lock(m_postedMutex);
    posted.swap(m_posted);
}

Scheduler& scheduler()
{
    return service<Scheduler>();
}

} // namespace engine
