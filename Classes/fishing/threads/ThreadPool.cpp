/*
 * Keeps one record per thread in a list, all under one mutex; a record without a task belongs to
 * an idle thread. Giving out work means setting a record's task and waking the threads. The chosen
 * thread runs the task without the lock, clears the field and announces that, which also releases
 * those who wait for the task. Threads are joined only after their records have left the list.
 */
#include "fishing/threads/ThreadPool.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace lkpy_game {

CThreadPool& ThreadPool()
{
    return engine::service<CThreadPool>();
}

uint32_t CThreadPool::StartThread(ThreadBase* task)
{
    const std::lock_guard lock(m_mutex);
    return startLocked(task);
}

uint32_t CThreadPool::startLocked(ThreadBase* task)
{
    // The record joins the list only once its thread exists, in case starting it throws.
    std::list<Record> started(1);
    // Splicing moves the list node without copying it, so this reference, which the new thread
    // also holds, stays valid.
    Record& record = started.front();
    record.id = GenerateThreadId();
    record.task = task;
    record.thread = std::thread([this, &record] { thread_main(record); });
    m_threads.splice(m_threads.end(), started);
    return record.id;
}

uint32_t CThreadPool::ExecuteTask(ThreadBase& task)
{
    const std::lock_guard lock(m_mutex);
    const auto idle = std::ranges::find(m_threads, nullptr, &Record::task);
    if (idle == m_threads.end())
        return startLocked(&task);
    idle->task = &task;
    // Parked threads and waiting callers share this condition, so waking just one could reach the
    // wrong one.
    m_changed.notify_all();
    return idle->id;
}

void CThreadPool::WaitForTask(const ThreadBase& task)
{
    std::unique_lock lock(m_mutex);
    // Returns at once if no thread holds the task.
    m_changed.wait(lock, [&] { return std::ranges::find(m_threads, &task, &Record::task) == m_threads.end(); });
}

void CThreadPool::thread_main(Record& record)
{
    while (ThreadBase* task = awaitTask(record)) {
        task->run();
        ThreadExit(record);
    }
}

ThreadBase* CThreadPool::awaitTask(const Record& record)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return record.task || record.mustEnd; });
    return record.task;
}

void CThreadPool::ThreadExit(Record& record)
{
    const std::lock_guard lock(m_mutex);
    record.task = nullptr;
    m_changed.notify_all();
}

void CThreadPool::Startup()
{
    for (size_t started = 0; started < kIdleThreads; ++started)
        StartThread(nullptr);
}

void CThreadPool::IntegrityCheck()
{
    size_t idle = freeThreadCount();
    for (; idle < kIdleThreads; ++idle)
        StartThread(nullptr);
    KillFreeThreads(idle - kIdleThreads);
}

void CThreadPool::KillFreeThreads(size_t count)
{
    std::list<Record> ending;
    {
        const std::lock_guard lock(m_mutex);
        for (auto next = m_threads.begin(); next != m_threads.end() && ending.size() < count;) {
            // The iterator steps on before the splice, which would otherwise carry it into the
            // other list.
            const auto record = next++;
            if (!record->task) {
                record->mustEnd = true;
                // Off the list, the record can no longer be picked by `ExecuteTask`.
                ending.splice(ending.end(), m_threads, record);
            }
        }
        m_changed.notify_all();
    }
    // The lock is released by now, because an ending thread needs it to get out of `awaitTask`.
    for (Record& record : ending)
        record.thread.join();
}

void CThreadPool::Shutdown()
{
    {
        std::unique_lock lock(m_mutex);
        for (const Record& record : m_threads) {
            if (record.task)
                record.task->OnShutdown();
        }
        // A task that ignores `OnShutdown` holds this up until its `run` returns by itself.
        m_changed.wait(lock, [this] { return idleLocked() == m_threads.size(); });
    }
    KillFreeThreads(SIZE_MAX);
}

size_t CThreadPool::idleLocked() const
{
    return std::ranges::count(m_threads, nullptr, &Record::task);
}

size_t CThreadPool::activeThreadCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_threads.size() - idleLocked();
}

size_t CThreadPool::freeThreadCount() const
{
    const std::lock_guard lock(m_mutex);
    return idleLocked();
}

} // namespace lkpy_game
