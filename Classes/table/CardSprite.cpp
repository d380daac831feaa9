/*
 * Draws one card by cutting its cell out of a picture of the whole pack. Changes of value, side or
 * picture all end in updateCard, which sets tag and frame together. The raised and dispatched
 * flags are plain records and move nothing.
 */
#include "table/CardSprite.h"

#include "engine/Caches.h"

namespace table {
namespace {

constexpr int kColumns = 13;
constexpr int kRows = 5;
constexpr int kSpecialRow = 4;
/// As under black of opacity 125.
constexpr engine::Color kShade{130, 130, 130};

/// Column and row.
engine::Vec2 cellOf(Card card)
{
    if (isSuitCard(card))
        return {cardValue(card) - 1, cardColor(card)};
    if (isJoker(card))
        return {card == kBigJoker ? 0 : 1, kSpecialRow};
    return {2, kSpecialRow};
}

} // namespace

CardSprite::CardSprite(const CardSheet& sheet, Card card, bool showBack) : m_card(card), m_showsBack(showBack)
{
    changeCardTexture(sheet);
}

void CardSprite::setCardValue(Card card)
{
    m_card = card;
    updateCard();
}

void CardSprite::showCardBack(bool show)
{
    m_showsBack = show;
    updateCard();
}

void CardSprite::changeCardTexture(const CardSheet& sheet)
{
    m_sheet = engine::picture(sheet.file);
    // A picture of 1300 x 700 without a given cell size gets cells of 100 x 140.
    m_cell = sheet.cell.empty() ? engine::Size(m_sheet.rect.width / kColumns, m_sheet.rect.height / kRows) : sheet.cell;
    updateCard();
}

void CardSprite::showCardSelectedEffect(bool show)
{
    setColor(show ? kShade : engine::kWhite);
}

void CardSprite::updateCard()
{
    // Only the picture is hidden: the tag below stays the real card, also face down.
    const engine::Vec2 cell = cellOf(m_showsBack ? kNoCard : m_card);
    setTag(m_card);
    setFrame(m_sheet.part({{cell.x * m_cell.width, cell.y * m_cell.height}, m_cell}));
}

} // namespace table
