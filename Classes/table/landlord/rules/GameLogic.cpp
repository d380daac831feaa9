/*
 * Keeps two records: the set to beat with its hints, and the last set played with its seat.
 * setCurrentCards updates both, and canPlay, nextSuggestion and completeSelection then answer from
 * them. Hints go stale when the hand changes, until it is called again.
 */
#include "table/landlord/rules/GameLogic.h"

#include <algorithm>

namespace landlord {

void CGameLogic::setCurrentCards(CardSpan turnCards, CardSpan handCards, int turnDir, int currentDir)
{
    compareWithLastCards(turnCards, turnDir);
    // Empty marks a lead, both for isLead() and for the hint search, which finds no valid type in
    // it.
    m_currentCards = turnDir == currentDir ? Cards() : Cards(turnCards.begin(), turnCards.end());
    m_suggestList = HintSearch(handCards, m_rules).SearchOutCard(m_currentCards);
    m_nextSuggestion = 0;
}

bool CGameLogic::canPlay(CardSpan selection) const
{
    return isLead() ? typeOf(selection) != CardType::Invalid : CompareCard(m_currentCards, selection, m_rules);
}

const Cards& CGameLogic::nextSuggestion()
{
    // With three hints the index runs 0, 1, 2, 0; an empty list would mean a division by zero.
    return m_suggestList[m_nextSuggestion++ % m_suggestList.size()];
}

std::optional<Cards> CGameLogic::completeSelection(CardSpan selection, Card tapped) const
{
    const auto firstHintWith = [&](Card card, auto fits) -> std::optional<Cards> {
        for (const Cards& hint : m_suggestList)
            if (std::ranges::count(hint, card) > 0 && fits(typeOf(hint), hint.size()))
                return hint;
        return std::nullopt;
    };

    if (selection.size() == 1) {
        const CardType lastType = typeOf(m_lastCards);
        // Invalid and Single are numbered below Pair, so neither is completed.
        if (!m_lastCompare || lastType < CardType::Pair)
            return std::nullopt;
        return firstHintWith(tapped, [&](CardType type, size_t) { return type == lastType || isBombOrRocket(type); });
    }
    if (selection.size() != 2)
        return std::nullopt;
    const bool pair = GetCardLogicValue(selection[0]) == GetCardLogicValue(selection[1]);
    // Two equal ranks suggest a line of pairs or triples or an airplane; two different ones
    // suggest a straight.
    return firstHintWith(selection[1], [&](CardType type, size_t count) {
        if (!pair)
            return type == CardType::Straight;
        return type == CardType::PairStraight || type == CardType::TripleStraight || hasWings(type, count);
    });
}

bool CGameLogic::compareWithLastCards(CardSpan cards, int dir)
{
    // Must run before the last set is overwritten. An empty `cards` clears the result but keeps
    // the remembered set and seat.
    m_lastCompare = !cards.empty() && dir != m_lastDir && CompareCard(m_lastCards, cards, m_rules);
    if (!cards.empty()) {
        m_lastDir = dir;
        m_lastCards.assign(cards.begin(), cards.end());
    }
    return m_lastCompare;
}

void CGameLogic::reSetCompare()
{
    m_lastCards.clear();
    m_lastDir = kNobody;
    m_lastCompare = false;
}

} // namespace landlord
