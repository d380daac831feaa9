// How long the landlord games take to search a full hand for its hints.

#include "bench/Bench.h"
#include "engine/Random.h"
#include "table/landlord/rules/HintSearch.h"

#include <algorithm>

namespace {

using namespace landlord;

constexpr int kDeals = 300;
/// The fastest of several runs leaves out what the scheduler added.
constexpr int kRuns = 5;

double searchSeconds(const Cards& hand, const Cards& turn)
{
    double fastest = std::numeric_limits<double>::infinity();
    for (int run = 0; run < kRuns; ++run)
        fastest = std::min(fastest, bench::secondsOf([&] { HintSearch(hand, kClassicRules).SearchOutCard(turn); }));
    return fastest;
}

/// Each hand leads, and answers every lead of a rival. Two deals in three use only the upper values, which makes them
/// rich in triples and fours.
double slowestHint()
{
    engine::Random random(7);
    double slowest = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
        Cards deck = RandCardList(kDeckSize, [&](size_t bound) { return random() % bound; });
        if (deal % 3 != 0)
            std::ranges::stable_partition(deck, [](Card card) { return cardValue(card) > 5; });
        const Cards hand(deck.begin(), deck.begin() + kMaxCards);
        tagSearchCardResult turns =
            HintSearch(CardSpan(deck).subspan(kMaxCards, kMaxCards), kClassicRules).SearchOutCard({});
        turns.emplace_back();
        for (const Cards& turn : turns)
            slowest = std::max(slowest, searchSeconds(hand, turn));
    }
    return slowest * 1e6;
}

const bench::Figure kHint("landlord_hint_us", slowestHint, {.atMost = 200});

} // namespace
