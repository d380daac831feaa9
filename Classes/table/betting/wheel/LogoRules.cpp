/*
 * Decodes the latest wins, scales server amounts and keeps the books of a round. A tap enters
 * `panel` and `own`, an echo enters `confirmed`, and the end of the round turns `confirmed` into
 * `lastRound`.
 */
#include "table/betting/wheel/LogoRules.h"

namespace table::wheel {

using betting::bounded;

std::optional<Records> decodeRecords(wire::Reader in)
{
    constexpr size_t kOffset = 56;
    return in.accept(in.array<std::tuple_size_v<Records>>(kOffset, 1, [&](size_t at) {
        // Position 0 must not reach `logoAt`, which would read index -1.
        const int position = in.ranged<uint8_t>(at, 0, kPositions);
        return position == 0 ? 0 : logoAt(position);
    }));
}

int64_t timesRatio(int64_t amount, int32_t ratio)
{
    if (ratio <= 0)
        return 0;
    // Bounding before multiplying rules out overflow: ratio 3 allows 333,333,333,333,333.
    const int64_t most = betting::kLargestAmount / ratio;
    return std::clamp(amount, -most, most) * ratio;
}

bool LogoBets::place(size_t area, int64_t chip, int64_t gold)
{
    // Counts unconfirmed taps too: with 600,000 gold and 550,000 placed, a chip of 100,000 is
    // refused.
    if (!affords(chip, gold) || own.total() + chip > std::min(limit, gold))
        return false;
    panel.add(area, chip);
    own.add(area, chip);
    return true;
}

void LogoBets::confirm(size_t area, int64_t amount)
{
    confirmed.add(area, amount);
    // Taps not yet echoed drop out of `own` here.
    own = confirmed;
    confirmedTotal = bounded(confirmedTotal + amount);
}

void LogoBets::takeBackPanelBets()
{
    for (size_t area = 0; area < kLogos; ++area)
        own.add(area, -panel[area]);
    panel.clear();
}

void LogoBets::endRound()
{
    *this = {.limit = limit, .lastRound = confirmed};
}

} // namespace table::wheel
