#include "bench/Bench.h"
#include "tests/support/Tour.h"

namespace {

constexpr int kPasses = 10;
constexpr double kSecondsPerGame = 20;

/// Enters, plays and leaves every game in turn, again and again.
class LongRun : public support::Tour {
public:
    /// From the end of the second pass to the end of the last. Throws when a game leaves anything behind.
    double memoryGrowthPercent()
    {
        visit(support::kAllKinds.front(), 1);
        const support::Census plaza = takeCensus();
        std::vector<double> memory;
        for (int pass = 0; pass < kPasses; ++pass) {
            for (const int kind : support::kAllKinds) {
                visit(kind, kSecondsPerGame);
                if (const auto left = leftOverSince(plaza); !left.empty())
                    throw std::runtime_error("game " + std::to_string(kind) + " left " + testing::PrintToString(left));
            }
            memory.push_back(static_cast<double>(memoryInUse()));
        }
        return 100 * (memory.back() / memory[1] - 1);
    }

private:
    void TestBody() override {}
};

const bench::Figure kMemoryGrowth("memory_growth_percent", [] { return LongRun().memoryGrowthPercent(); },
                                  {.atMost = 5});

} // namespace
