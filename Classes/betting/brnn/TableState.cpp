/*
 * Does the table's arithmetic: what may still be staked, why a bet is refused, how an area fared
 * and how amounts turn into chips and coins. The limits are worked out from the stakes in round,
 * which addOwnBet changes, so a bet booked there narrows the room that the next check sees. Trend
 * stands apart and tops itself up with random games before it is read or extended.
 */
#include "betting/brnn/TableState.h"

#include "engine/Random.h"

namespace brnn_game {
namespace {

using table::betting::bounded;

/// Gold must cover the best hand's payment.
constexpr int kHighestMultiple = 10;

// A limit of 0 means no limit, and an amount equal to the limit still passes.
bool exceeds(int64_t amount, int64_t limit)
{
    return limit != 0 && amount > limit;
}

} // namespace

void Trend::push(const tagServerGameRecord& game)
{
    // Filling up first means there is a game to drop, so the length stays the same after the push
    // and the pop.
    produceRecordList();
    m_games.push_back(game);
    m_games.pop_front();
}

const std::deque<tagServerGameRecord>& Trend::games()
{
    produceRecordList();
    return m_games;
}

void Trend::produceRecordList()
{
    while (m_games.size() < kTrendLength)
        std::ranges::generate(m_games.emplace_back(), [] { return engine::random().below(2) == 1; });
}

void TableState::addOwnBet(size_t area, int64_t amount)
{
    round.own.add(area, amount);
    round.totals.add(area, amount);
    ownScore = bounded(ownScore - amount);
}

int64_t TableState::ownRoom(int64_t ownGold) const
{
    // With 50,000 gold, 5,000 is covered. A personal limit of 3,000 and 1,000 already staked leave
    // 2,000; without a limit 4,000 would be left.
    const int64_t covered = ownGold / kHighestMultiple;
    return (exceeds(covered, terms.personalLimit) ? terms.personalLimit : covered) - round.own.total();
}

int64_t TableState::bankerRoom(int64_t bankerGold) const
{
    return bankerGold / kHighestMultiple - round.totals.total();
}

std::optional<Refusal> TableState::refusalOf(size_t area, int64_t amount, std::optional<int64_t> bankerGold) const
{
    // The first check that fails names the reason, so their order decides which one the player is
    // told.
    if (!hasBanker())
        return Refusal::NoBanker;
    if (exceeds(round.own.total() + amount, terms.personalLimit))
        return Refusal::PersonalLimit;
    if (exceeds(round.totals[area] + amount, terms.areaLimit))
        return Refusal::AreaLimit;
    if (bankerGold && amount > bankerRoom(*bankerGold))
        return Refusal::BankerLimit;
    return std::nullopt;
}

AreaOutcome TableState::outcomeOf(size_t area) const
{
    AreaOutcome outcome;
    // cards[0] is the banker's hand, so area 0 plays cards[1].
    outcome.won = CGameLogic::CompareCard(round.end.cards[0], round.end.cards[area + 1], outcome.multiple) == 1;
    return outcome;
}

size_t chipsWithin(int64_t room)
{
    size_t count = 0;
    // Each chip taken uses up room. For 11,500 the chips 100, 1,000 and 10,000 fit and leave 400,
    // too little for 100,000, so the count is 3. A negative room gives 0.
    while (count < kChipValues.size() && kChipValues[count] <= room)
        room -= kChipValues[count++];
    return count;
}

size_t getgoldnumbyScore(int64_t amount)
{
    constexpr int64_t kLargestDigit = 3;
    constexpr int kDigits = 5;
    int64_t coins = 0;
    // Digits are counted from the hundreds up, capped at 3 and weighted by place. 25,400 gives
    // 254: 3 * 1 + 3 * 2 + 2 * 3 = 15 coins. Amounts below 100 give none, and with five digits at
    // most the result can't pass 45.
    int64_t digits = amount / kChipValues.front();
    for (int weight = 1; weight <= kDigits && digits > 0; ++weight, digits /= 10)
        coins += std::min(digits % 10, kLargestDigit) * weight;
    return static_cast<size_t>(coins);
}

} // namespace brnn_game
