#pragma once

#include "table/CardHand.h"
#include "table/bull/GameLogic.h"

namespace bull {

/// Places for five cards in a row.
struct Row {
    /// Of the middle card.
    engine::Vec2 center;
    float pitch = 0;

    engine::Vec2 place(size_t index) const { return center + engine::Vec2((static_cast<float>(index) - 2) * pitch, 0); }
};

/// A bull hand's cards, with the way of showing them that all three games have.
class BullHand : public table::CardHand {
protected:
    BullHand(const table::CardSheet& sheet, bool touchTurnsUp);

    /// Turns the cards up and lays them on the row, the pair a little apart from the base.
    void layOutSplit(const tagNiuNiuFilter& split, const Row& row);
    /// Turns a card up and puts it there, above those shown before it.
    void reveal(table::CardSprite& card, engine::Vec2 position, int z);
    /// The sprites of the base and then of the pair.
    std::vector<table::CardSprite*> spritesOf(const tagNiuNiuFilter& split);
};

struct HandRows {
    /// Where the deal takes the cards.
    Row dealt;
    /// Where a restored hand lies.
    Row restored;
    Row split;
};

inline constexpr HandRows kOwnRows{{{}, 150}, {{}, 150}, {{}, 100}};
inline constexpr HandRows kOtherRows{{{}, 40}, {{}, 40}, {{}, 40}};

/// A seat's hand in the games that have a banker. Only the own one lies face up and can be picked from.
class CardsNode : public BullHand {
public:
    CardsNode(const char* sheet, const HandRows& rows, bool own);

    /// Replaces the hand; no cards change nothing.
    void updateCardsNode(std::span<const Card> cards, bool animate);
    /// Turns the hand up and lays it out as base and pair.
    void showCardsNiuNiu();
    /// Ends a deal that is under way, and turns the cards up.
    void showDealtCards();

private:
    void dealCard(table::CardSprite& card, size_t index, bool last);

    const HandRows m_rows;
    const bool m_own;
};

} // namespace bull
