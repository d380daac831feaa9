#pragma once

#include "TongBiNiuNiu/GameSceneUI/CGameLogic.h"
#include "table/bull/CardsNode.h"
#include "table/bull/Widgets.h"

namespace tbnn_game {

/// A seat's hand at the table for six: dealt card by card from the middle, and showing its own type. The player turns
/// up face-down cards of the own hand by touching them.
class CardsNode : public bull::BullHand {
public:
    explicit CardsNode(enGameChairIndex seat);

    /// Replaces the hand by sorted cards in the middle of the table; no cards change nothing. With `show` they land
    /// face up.
    void updateCardsNode(std::vector<Card> cards, bool show);
    /// The same, but laid out at once.
    void arrangeCardsNodeWithUpdate(std::vector<Card> cards, bool show);
    void dispatchCardBySingle();
    void dispatchCardOver();

    /// Whether it holds cards whose faces the server has told.
    bool isKnown() const;
    /// Turns a known hand up, as base and pair with its type.
    void showCardsNiuNiu();
    void showNiuNiuNode(bool sound);
    void removeAllCards() override;

private:
    bool isOwn() const { return m_seat == kOwnSeat; }
    bull::Row row() const;
    float cardScale() const;
    void layOutInTwoRows(const bull::tagNiuNiuFilter& split);

    const enGameChairIndex m_seat;
    bull::NiuNiuNode& m_type;
    bool m_show = false;
    size_t m_nextToDeal = 0;
};

} // namespace tbnn_game
