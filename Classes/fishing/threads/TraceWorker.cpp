/*
 * Turns requests into traces on one pooled thread. `request` appends to the waiting list; the
 * thread swaps that whole list out under the lock, builds without the lock, and files each result
 * under the serial of its request. `takeResults` empties the list of results without waiting for
 * more.
 */
#include "fishing/threads/TraceWorker.h"

#include "engine/Log.h"

#include <utility>

namespace lkpy_game {
namespace {

constexpr uint32_t kSlowBuildMs = 9;

std::optional<FishTrace> build(const FishTraceInfo& request)
{
    const CMD_S_FishTrace& fish = request.record;
    // The count is checked first because the controls are then read up to it.
    if (fish.count < CMD_S_FishTrace::kFewestControls || fish.count > CMD_S_FishTrace::kMostControls) {
        engine::logWarning(engine::format("Active Fish Error (init count error)(%d)", fish.count));
        return std::nullopt;
    }

    const uint32_t start = GetTickCount();
    const MathAide::Controls controls(fish.controls.data(), fish.count);
    FishTrace trace = fish.curved ? MathAide::BuildBezier<FPointAngle>(controls, request.speed)
                                  : MathAide::BuildLinear<FPointAngle>(controls, request.speed);
    // The unsigned difference stays right even if the tick count wraps in between.
    if (const uint32_t took = GetTickCount() - start; took > kSlowBuildMs) {
        engine::logInfo(engine::format("MathAide::Build %s using(%u) vectorsize(%zu) fish_speed=%.4f",
                                       fish.curved ? "bezier" : "linear", took, trace.size(), request.speed));
    }
    if (trace.size() < 2) {
        engine::logWarning(
            engine::format("Active Fish Error(trace_vector().size() < 2) fishid=%d fish_kind=%d fish_speed(%.4f)",
                           fish.id, fish.kind, request.speed));
        return std::nullopt;
    }
    return trace;
}

} // namespace

TraceWorker::TraceWorker(CThreadPool& pool) : m_pool(pool)
{
    // The thread may enter `run` at once, so it starts in the body, when every member is
    // initialised.
    m_pool.StartThread(this);
}

void TraceWorker::request(const std::vector<FishTraceInfo>& requests)
{
    const std::lock_guard lock(m_mutex);
    // Nothing builds them any more.
    if (!m_running)
        return;
    m_pending.insert(m_pending.end(), requests.begin(), requests.end());
    // Raised under the same lock that guards the list, so the thread cannot count a request down
    // before it was counted up.
    m_unfinished += requests.size();
    m_wake.notify_one();
}

std::vector<TraceWorker::Result> TraceWorker::takeResults()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_results, {});
}

void TraceWorker::stop()
{
    OnShutdown();
    m_pool.WaitForTask(*this);
    m_pool.KillFreeThreads(m_pool.freeThreadCount());
    // Dropped requests give no result, so without this `isAtWork` could stay true.
    m_unfinished = 0;
}

void TraceWorker::OnShutdown()
{
    // Without the lock, the wake-up could fall between the thread's test of `m_running` and its
    // wait, and be lost.
    const std::lock_guard lock(m_mutex);
    m_running = false;
    m_wake.notify_one();
}

void TraceWorker::run()
{
    while (m_running)
        CheckHit();
}

void TraceWorker::CheckHit()
{
    std::vector<FishTraceInfo> work;
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_pending.empty() || !m_running; });
        work.swap(m_pending);
    }
    // Taking from the back builds the newest of this batch first; requests that arrive meanwhile
    // wait for the next pass.
    for (; !work.empty() && m_running; work.pop_back()) {
        FishTrace trace = build(work.back()).value_or(FishTrace());
        const std::lock_guard lock(m_mutex);
        // The result is stored before the count drops, so once `isAtWork` is false, all results
        // can be taken.
        m_results.push_back({work.back().serial, std::move(trace)});
        --m_unfinished;
    }
}

} // namespace lkpy_game
