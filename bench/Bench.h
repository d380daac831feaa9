#pragma once

#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace bench {

using engine::threadSeconds;

/// What a figure should stay within. `bench` reports a miss and ends with status 1.
struct Goal {
    double atLeast = -std::numeric_limits<double>::infinity();
    double atMost = std::numeric_limits<double>::infinity();
};

/// One line of the output, "name value". Define one at namespace scope in any file of this folder:
/// `const bench::Figure kHint("landlord_hint_us", slowestHint, {.atMost = 200});`
/// `bench --benchmark_filter=landlord` takes only the figures that match. The log is off meanwhile.
struct Figure {
    Figure(const std::string& name, std::function<double()> measure, Goal goal = {});
};

/// The real time that the work takes.
double secondsOf(const std::function<void()>& work);
/// The sample that this share of the samples, 0 to 1, does not exceed.
double percentile(std::vector<double> samples, double share);
/// Draws the stage without a window, and returns this thread's processor time for it outside the graphics library.
double drawStage();
/// How often this thread has called operator new.
size_t allocationCount();

} // namespace bench
