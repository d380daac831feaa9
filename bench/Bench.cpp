/*
 * Turns Figure objects into Google Benchmark runs, prints their values and sets the exit status.
 * Figures at namespace scope register themselves before main, which then runs those that the
 * command line selects. A run passes its value on in the counter "value" and marks a miss with a
 * label; the reporter reads both.
 */
#include "bench/Bench.h"

#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace {

// One count for each thread, so work on other threads does not enter a figure.
thread_local size_t allocations = 0;

/// Prints each figure as one line.
class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const double value = run.counters.at("value");
            // Two decimals below 100 and none from there on: 3.14159 prints as 3.14, and 250.4 as
            // 250.
            std::printf("%s %.*f%s\n", run.run_name.function_name.c_str(), std::abs(value) < 100 ? 2 : 0, value,
                        run.report_label.c_str());
            std::fflush(stdout);
            missed = missed || !run.report_label.empty();
        }
    }

    bool missed = false;
};

} // namespace

// The standard array and nothrow forms end up here too, so they are counted; the over-aligned
// forms are not.
[[gnu::noinline]] void* operator new(size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

namespace bench {

Figure::Figure(const std::string& name, std::function<double()> measure, Goal goal)
{
    const auto run = [measure = std::move(measure), goal](benchmark::State& state) {
        double value = 0;
        while (state.KeepRunning())
            value = measure();
        state.counters["value"] = value;
        // Put as a negation so that NaN, which fails both comparisons, is a miss as well.
        if (!(value >= goal.atLeast && value <= goal.atMost))
            state.SetLabel(
                engine::format("  (misses its goal of %g)", value < goal.atLeast ? goal.atLeast : goal.atMost));
    };
    // A single iteration: a measure that wants several samples repeats the work itself.
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1);
}

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    // The index is rounded up: of 600 samples a share of 0.99 takes ceil(593.01), index 594, and
    // of five samples 0.5 takes the third.
    return samples.at(static_cast<size_t>(std::ceil(share * (samples.size() - 1))));
}

double drawStage()
{
    engine::Renderer& renderer = engine::renderer();
    // Device time so far is taken off at both ends, so only what this call adds to it drops out.
    const double start = threadSeconds() - renderer.deviceSeconds();
    renderer.present([&renderer] { engine::director().draw(renderer); });
    return threadSeconds() - renderer.deviceSeconds() - start;
}

size_t allocationCount()
{
    return allocations;
}

} // namespace bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const auto quiet = engine::captureLog([](engine::LogLevel, const std::string&) {});
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.missed ? 1 : 0;
}
