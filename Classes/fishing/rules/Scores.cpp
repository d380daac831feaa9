/*
 * Does the sums for exchanging gold, stepping a cannon's multiple and sizing coin showers and chip
 * stacks. Products and sums that could leave 64 bits are worked out in `Wide` and brought back by
 * `narrow`, which clamps them. Just the chip stacks hold state, one list for each seat, and
 * `CalcLayerCount` may rewrite the heights in it.
 */
#include "fishing/rules/Scores.h"

#include <algorithm>

namespace lkpy_game {
namespace {

using Wide = __int128;

int64_t narrow(Wide value)
{
    return static_cast<int64_t>(std::clamp<Wide>(value, INT64_MIN, INT64_MAX));
}

int64_t multipleStep(int64_t multiple)
{
    // The step is the largest power of ten that fits, up to 1000: 99 gives 10, 100 gives 100, and
    // values below 10 give 1.
    constexpr int64_t kLargestStep = 1000;
    int64_t step = 1;
    while (step < kLargestStep && multiple >= step * 10)
        step *= 10;
    return step;
}

int clampLayers(Wide layers)
{
    constexpr int kMostLayers = 62;
    return static_cast<int>(std::clamp<Wide>(layers, 1, kMostLayers));
}

} // namespace

int64_t addScores(int64_t left, int64_t right)
{
    return narrow(Wide{left} + right);
}

std::optional<int64_t> remainingGold(int64_t gold, int64_t exchanged, const ExchangeRate& rate)
{
    if (rate.fishScore == 0)
        return std::nullopt;
    return narrow(gold - Wide{rate.gold} * exchanged / rate.fishScore);
}

std::optional<int64_t> purchaseStep(int64_t remaining, const ExchangeRate& rate, int64_t cellScore)
{
    int64_t step = 0;
    if (remaining >= rate.count && rate.fishScore != 0)
        step = int64_t{rate.count} * rate.gold / rate.fishScore;
    else if (remaining < rate.count && cellScore != 0)
        step = narrow(Wide{remaining} / cellScore * cellScore);
    return step > 0 && step <= remaining ? std::optional(step) : std::nullopt;
}

int32_t nextMultiple(int32_t multiple, bool decrease, const TableConfig& config)
{
    if (multiple == (decrease ? config.minMultiple : config.maxMultiple))
        return decrease ? config.maxMultiple : config.minMultiple;
    const int64_t now = multiple;
    // Going down looks at `now - 1`, so that a power of ten takes the smaller step: 1000 goes to
    // 900, and 900 goes back up to 1000.
    return static_cast<int32_t>(decrease ? std::max<int64_t>(now - multipleStep(now - 1), config.minMultiple)
                                         : std::min<int64_t>(now + multipleStep(now), config.maxMultiple));
}

int coinCount(int64_t score)
{
    constexpr std::array<int64_t, 5> kThresholds{0, 100, 1'000, 10'000, 100'000};
    constexpr int64_t kScorePerFurtherCoin = 10'000;
    constexpr int64_t kMostCoins = 20;
    // Counts the thresholds not above the score: none for a negative score, 2 for 100, 5 for
    // 100,000. A score of 150,000 then adds 5 more, which makes 10.
    int64_t coins = std::ranges::upper_bound(kThresholds, score) - kThresholds.begin();
    if (score > kThresholds.back())
        coins += (score - kThresholds.back()) / kScorePerFurtherCoin;
    return static_cast<int>(std::min(coins, kMostCoins));
}

int JettonManager::CalcLayerCount(Chair seat, int64_t score)
{
    constexpr int64_t kScorePerLayer = 10'000;
    std::vector<Stack>& others = stacks(seat);
    const auto largest = std::ranges::max_element(others, {}, &Stack::score);
    if (largest != others.end() && largest->score > 0 && score <= largest->score)
        return clampLayers(Wide{score} * largest->layers / largest->score);

    // The new stack sets the scale. A score of 1,000,000 is held to 62 layers, and an older stack
    // of 200,000 shrinks to 12. The new stack is not added to the list here.
    const int layers = clampLayers(score / kScorePerLayer);
    for (Stack& stack : others)
        stack.layers = clampLayers(score > 0 ? Wide{stack.score} * layers / score : 0);
    return layers;
}

} // namespace lkpy_game
