#pragma once

#include "fishing/protocol/Records.h"
#include "fishing/threads/Sync.h"
#include "fishing/threads/ThreadPool.h"

namespace lkpy_game {

/// A fish that needs its trace.
struct FishTraceInfo {
    /// Names the fish even if its id or its object is used again meanwhile.
    uint64_t serial = 0;
    CMD_S_FishTrace record;
    float speed = 0;
};

/// Builds the fishes' traces on a pooled thread, so that a new fish never holds up a frame. It knows no fish objects:
/// requests go in and traces come out, both as values.
class TraceWorker final : public ThreadBase {
public:
    struct Result {
        uint64_t serial = 0;
        FishTrace trace;
    };

    explicit TraceWorker(CThreadPool& pool);
    ~TraceWorker() override { stop(); }

    /// The newest request is built first. One that gives no trace is logged, and its empty result ends the fish.
    void request(const std::vector<FishTraceInfo>& requests);
    std::vector<Result> takeResults();
    /// Whether some request has not given its result yet. A test waits for it to know on which frame a fish starts.
    bool isAtWork() const { return m_unfinished > 0; }
    /// Drops what is still waiting, and returns when the thread is gone.
    void stop();

private:
    void run() override;
    void OnShutdown() override;
    /// One pass over the waiting requests. It blocks while there are none.
    void CheckHit();

    CThreadPool& m_pool;
    std::atomic<bool> m_running = true;
    std::atomic<size_t> m_unfinished = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<FishTraceInfo> m_pending;
    std::vector<Result> m_results;
};

} // namespace lkpy_game
