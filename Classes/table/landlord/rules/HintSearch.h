#pragma once

#include "table/landlord/rules/CardSets.h"

namespace landlord {

/// The sets that a search found, in the order in which they are suggested.
using tagSearchCardResult = std::vector<Cards>;

/// Finds the sets that one hand can play. A `reference` is a card that the sets must outrank; 0 sets no bound.
class HintSearch {
public:
    HintSearch(CardSpan hand, RuleSet rules);
    HintSearch(const HintSearch&) = delete;
    HintSearch& operator=(const HintSearch&) = delete;

    /// The hints against a sorted turn, or for a lead when the turn is no valid set. Each is sorted by rank, is a
    /// valid set and beats the turn.
    tagSearchCardResult SearchOutCard(CardSpan turn) const;

    /// Sets of equal cards: whole blocks from the lowest, then those split from larger blocks.
    tagSearchCardResult SearchSameCard(Card reference, size_t sameCount) const;

    /// A triple with one attachment or a four with two, each attachment of `takeCount` cards.
    tagSearchCardResult SearchTakeCardType(Card reference, size_t sameCount, size_t takeCount) const;

    /// Lines of `blockCount` cards a rank, lowest rank first: every window of a length, or with 0 every whole run.
    tagSearchCardResult SearchLineCardType(Card reference, size_t blockCount, int lineLength) const;

    /// Airplanes for a lead: those with pairs for wings, then those with singles.
    tagSearchCardResult SearchThreeTwoLine() const;

private:
    tagSearchCardResult leads() const;
    tagSearchCardResult answersOfType(CardSpan turn, CardType type) const;
    tagSearchCardResult airplanesAbove(Card reference, size_t triples, size_t wingSize) const;
    bool shortenForWings(Cards& line, size_t wingSize) const;
    bool addWings(Cards& line, size_t wingSize) const;
    Cards handWithout(CardSpan cards) const;
    bool hasRocket() const;

    RuleSet m_rules;
    Cards m_hand;
    tagAnalyseResult m_blocks;
    tagDistributing m_byRank;
};

} // namespace landlord
