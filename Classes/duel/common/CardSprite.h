#pragma once

#include "core/Card.h"
#include "engine/Sprite.h"

#include <utility>

namespace duel {

/// The back in the fifth row of a sheet, behind the two jokers.
constexpr Card kSheetBack = 0x50;

/// A card's cell of a 13 x 5 sheet. A byte that is no card gives the back.
engine::SpriteFrame cardFrame(const char* sheet, Card card);

struct CardStyle {
    const char* sheet = nullptr;
    Card back = kSheetBack;
    /// Whether the bytes above `kSheetBack` stand for pictures outside the sheet.
    bool hasLooseFrames = false;
};

/// One card of a five-seat table. It remembers the byte that it was dealt with, whatever it shows.
class CardSprite : public engine::Sprite {
public:
    static constexpr Card kLooseBack = 0x51;
    static constexpr Card kBroken = 0x52;

    /// Starts face down.
    CardSprite(const CardStyle& style, Card card);

    void changeDisplay(Card card);
    void turnUp() { showFace(m_card); }
    void turnDown() { changeDisplay(m_style.back); }
    /// For a byte from the wire: one that is no card shows the back.
    void showFace(Card card) { changeDisplay(isCard(card) ? card : m_style.back); }
    Card shown() const { return m_shown; }

    /// Flips the selection, once until `moveCallBack` allows it again.
    void selectSelf() { m_selected ^= std::exchange(m_armed, false); }
    void moveCallBack() { m_armed = true; }
    bool isSelected() const { return m_selected; }

private:
    const CardStyle m_style;
    const Card m_card;
    Card m_shown = kNoCard;
    bool m_selected = false;
    bool m_armed = true;
};

} // namespace duel
