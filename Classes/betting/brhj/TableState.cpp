/*
 * Derives the betting limits and the winning areas from the values of one game.
 */
#include "betting/brhj/TableState.h"

namespace brhj {

int64_t TableState::bankerLimit(int64_t gold) const
{
    // A share of 50 and 1001 gold give 50050 / 100 = 500.
    return banker.chair == kNoChair ? INT32_MAX : terms.bankerShare * table::betting::bounded(gold) / 100;
}

int64_t TableState::GetUserMaxJetton(int area) const
{
    // The area with the smallest total has the most room. Areas count from 1, and at() throws for
    // a number outside the range.
    const int64_t onArea = area == kAnyArea ? std::ranges::min(allBets.amounts()) : allBets.amounts().at(area - 1);
    const int64_t room = std::min(
        {terms.personalCap - ownBets.total(), bankerLimit(banker.gold) - allBets.total(), terms.areaCap - onArea});
    // Bets beyond a cap leave no room, not a negative one.
    return std::max<int64_t>(room, 0);
}

AreaFlags TableState::DeduceWinner() const
{
    const auto wins = [this](size_t hand) { return CGameLogic::CompareCard(cards[0], cards[hand]) == 1; };
    return {wins(1), wins(2), wins(3), wins(1) && wins(3), wins(1) && wins(2), wins(2) && wins(3)};
}

} // namespace brhj
