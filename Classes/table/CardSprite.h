#pragma once

#include "core/Card.h"
#include "engine/Sprite.h"

namespace table {

/// A picture of 13 x 5 cards: a row for each colour from ace to king, then the big joker, the small joker and the back.
struct CardSheet {
    const char* file = nullptr;
    /// Empty: whatever divides the picture evenly.
    engine::Size cell;
};

/// One playing card, face up or down. Its tag is its card byte; a byte that is no card shows the back.
class CardSprite : public engine::Sprite {
public:
    CardSprite(const CardSheet& sheet, Card card, bool showBack = false);

    Card getCardData() const { return m_card; }
    void setCardValue(Card card);
    bool getIsShowCardBack() const { return m_showsBack; }
    void showCardBack(bool show);
    void changeCardTexture(const CardSheet& sheet);

    /// Darkens the card, as under a finger.
    void showCardSelectedEffect(bool show = true);
    void hideCardSelectedEffect() { showCardSelectedEffect(false); }

    /// Raised out of its hand.
    bool getCardShoot() const { return m_raised; }
    void setCardShoot(bool raised) { m_raised = raised; }
    /// Its deal animation has been started.
    bool getDispatched() const { return m_dispatched; }
    void setDispatched(bool dispatched) { m_dispatched = dispatched; }

private:
    void updateCard();

    engine::SpriteFrame m_sheet;
    engine::Size m_cell;
    Card m_card;
    bool m_showsBack;
    bool m_raised = false;
    bool m_dispatched = false;
};

} // namespace table
