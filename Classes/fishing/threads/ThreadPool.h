#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace lkpy_game {

/// Work for a pooled thread. Its owner makes `run` return, and waits for that, before destroying it.
class ThreadBase {
public:
    virtual ~ThreadBase() = default;

    virtual void run() = 0;
    /// Asks `run` to return. It is called under the pool's lock, so it must not use the pool.
    virtual void OnShutdown() {}
};

/// Threads that run one task after another and are parked in between. It does not own the tasks. Any thread may use
/// it, except that a task must not wait for itself.
class CThreadPool {
public:
    /// What `Startup` and `IntegrityCheck` aim at.
    static constexpr size_t kIdleThreads = 10;

    ~CThreadPool() { Shutdown(); }

    /// Runs the task on a new thread; without a task the thread is parked at once. These two return the thread's
    /// number, which counts up from 1.
    uint32_t StartThread(ThreadBase* task);
    /// Runs the task on the oldest idle thread, or on a new one.
    uint32_t ExecuteTask(ThreadBase& task);
    /// Returns when the task's `run` has returned.
    void WaitForTask(const ThreadBase& task);

    void Startup();
    /// Starts or ends idle threads until there are `kIdleThreads`.
    void IntegrityCheck();
    /// Ends up to that many idle threads, and returns when they are gone.
    void KillFreeThreads(size_t count);
    /// Asks every task to end, and returns when all threads are gone.
    void Shutdown();

    size_t activeThreadCount() const;
    size_t freeThreadCount() const;

private:
    struct Record {
        uint32_t id = 0;
        /// None while the thread is idle.
        ThreadBase* task = nullptr;
        bool mustEnd = false;
        std::thread thread;
    };

    uint32_t GenerateThreadId() { return ++m_lastThreadId; }
    uint32_t startLocked(ThreadBase* task);
    void thread_main(Record& record);
    /// Parks the calling thread until it has a task. Null when it must end.
    ThreadBase* awaitTask(const Record& record);
    /// Only the thread itself reports that its task has ended.
    void ThreadExit(Record& record);
    size_t idleLocked() const;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::list<Record> m_threads;
    uint32_t m_lastThreadId = 0;
};

/// The client's pool.
CThreadPool& ThreadPool();

} // namespace lkpy_game
