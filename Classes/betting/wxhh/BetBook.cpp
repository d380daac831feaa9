/*
 * Keeps a game's stakes in step with the server. Chip bets and repeated bets pass one gold check,
 * count as pending once handed out for sending, and are confirmed by their echo. Free time empties
 * the game's stakes; a start resets the sum held against the gold.
 */
#include "betting/wxhh/BetBook.h"

namespace wxhh_game {
namespace {

constexpr std::array<int64_t, 6> kChipValues{100, 1'000, 10'000, 100'000, 1'000'000, 5'000'000};
/// Spade, heart, club, diamond and king.
constexpr std::array<int64_t, kAreas> kOddsInTenths{38, 38, 40, 40, 200};

} // namespace

int64_t BetBook::chip() const
{
    return kChipValues[m_chipIndex % kChipValues.size()];
}

std::optional<Amounts> BetBook::add(size_t area, int64_t gold)
{
    Stakes bet;
    bet.add(area, chip());
    return place(bet, gold);
}

std::optional<Amounts> BetBook::repeat(int64_t gold)
{
    return place(m_last, gold);
}

std::optional<Amounts> BetBook::place(const Stakes& bets, int64_t gold)
{
    // Earlier stakes count too: after 9,500 sent, a bounded gold of 10,000 refuses another 1,000.
    if (table::betting::bounded(gold) < m_sentTotal + bets.total())
        return std::nullopt;
    m_sentTotal += bets.total();
    m_pending.add(bets.amounts());
    return bets.amounts();
}

Amounts BetBook::clear()
{
    Amounts withdrawn{};
    std::ranges::transform(m_pending.amounts(), withdrawn.begin(), std::negate());
    m_pending.clear();
    m_sentTotal = 0;
    return withdrawn;
}

void BetBook::onFree()
{
    m_all.clear();
    m_pending.clear();
    m_confirmed.clear();
}

void BetBook::onStart()
{
    m_sentTotal = 0;
    // Only an own echo rewrites m_thisGame, so after a game without bets the older ones stay
    // repeatable.
    m_last = m_thisGame;
}

void BetBook::onEcho(const Amounts& points, bool own)
{
    m_all.add(points);
    if (own) {
        m_confirmed.add(points);
        m_thisGame = m_confirmed;
    }
}

int64_t BetBook::winFor(Card card) const
{
    const int area = cardColor(card);
    // Multiplying first keeps the tenths: 100 on area 0 pays 100 * 38 / 10 = 380.
    return m_pending[area] * kOddsInTenths[area] / 10;
}

} // namespace wxhh_game
