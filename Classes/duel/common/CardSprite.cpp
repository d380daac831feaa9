/*
 * Finds a card's picture by its byte, in a sheet or among loose pictures, and puts it on the
 * sprite.
 */
#include "duel/common/CardSprite.h"

#include "engine/Caches.h"

using namespace engine;

namespace duel {

SpriteFrame cardFrame(const char* sheet, Card card)
{
    constexpr int kColumns = 13;
    constexpr int kRows = 5;
    const SpriteFrame whole = picture(sheet);
    const Size size(whole.rect.width / kColumns, whole.rect.height / kRows);
    // A suit card of value 11 and colour 2 lies in column 10, row 2. The last row counts from the
    // small joker.
    const Vec2 cell = isSuitCard(card) ? Vec2(cardValue(card) - 1, cardColor(card))
                                       : Vec2((isJoker(card) ? card : kSheetBack) - kSmallJoker, kRows - 1);
    return whole.part({{cell.x * size.width, cell.y * size.height}, size});
}

CardSprite::CardSprite(const CardStyle& style, Card card) : m_style(style), m_card(card)
{
    turnDown();
}

void CardSprite::changeDisplay(Card card)
{
    if (!m_style.hasLooseFrames || card <= kSheetBack)
        setFrame(cardFrame(m_style.sheet, card));
    else if (card <= kBroken)
        setPicture(card == kBroken ? "card_break.png" : "card_back.png");
    else
        return;
    m_shown = card;
}

} // namespace duel
