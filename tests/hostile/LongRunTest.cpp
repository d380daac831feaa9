#include "tests/support/Tour.h"

namespace {

using LongRun = support::Tour;

/// The benchmark `memory_growth_percent` makes the same tour ten times.
TEST_F(LongRun, EveryGameLeavesNothingBehind)
{
    // The first game starts the threads that then stay, such as the picture decoder's.
    visit(support::kAllKinds.front(), 1);
    const support::Census plaza = takeCensus();
    for (int pass = 0; pass < 2; ++pass) {
        for (const int kind : support::kAllKinds) {
            visit(kind, 8);
            EXPECT_THAT(leftOverSince(plaza), testing::IsEmpty()) << "after game " << kind;
        }
    }
}

} // namespace
