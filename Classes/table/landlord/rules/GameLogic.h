#pragma once

#include "table/landlord/rules/HintSearch.h"

#include <optional>

namespace landlord {

/// The trick as the own seat sees it: the set to beat, the hints against it, and the last set played. One belongs to
/// each table. Seats are seat directions.
class CGameLogic {
public:
    explicit CGameLogic(RuleSet rules) : m_rules(rules) {}

    CardType typeOf(CardSpan sortedSet) const { return GetCardType(sortedSet, m_rules); }

    /// Takes the set that lies on the table and searches the hand's hints: those for a lead when the seat that played
    /// the set is to act again.
    void setCurrentCards(CardSpan turnCards, CardSpan handCards, int turnDir, int currentDir);

    bool isLead() const { return m_currentCards.empty(); }

    /// Whether a sorted selection is a valid lead or beats the set on the table, whatever the hints found.
    bool canPlay(CardSpan selection) const;

    /// The hints, best first.
    const tagSearchCardResult& suggestions() const { return m_suggestList; }

    /// The hint after the one given last, starting again behind the last. There must be a hint.
    const Cards& nextSuggestion();

    /// The hint that a player most likely means who has just raised `tapped` and now has `selection` raised.
    std::optional<Cards> completeSelection(CardSpan selection, Card tapped) const;

    /// Remembers a played set, and whether it beats the set before it. A seat is never compared with itself.
    bool compareWithLastCards(CardSpan cards, int dir);
    bool lastCompare() const { return m_lastCompare; }
    void reSetCompare();

private:
    static constexpr int kNobody = -1;

    RuleSet m_rules;
    Cards m_currentCards;
    tagSearchCardResult m_suggestList;
    size_t m_nextSuggestion = 0;
    Cards m_lastCards;
    int m_lastDir = kNobody;
    bool m_lastCompare = false;
};

} // namespace landlord
