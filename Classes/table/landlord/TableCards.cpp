/*
 * Lays out the bottom cards and the cards played in a trick. The bottom cards are rebuilt on each
 * change, and a flip rebuilds them face up before covering and turning them. A trick takes over
 * sprites from a hand, groups them under a node tagged with the direction, and slides them to that
 * seat's place.
 */
#include "table/landlord/TableCards.h"

namespace landlord {
namespace {

namespace act = engine::act;
using engine::Vec2;
using table::CardSprite;

constexpr float kHalfFlipSeconds = 0.5f;
constexpr float kEdgeOn = 0.0001f;
constexpr float kPlaySeconds = 0.3f;
constexpr float kPlayLagSeconds = 0.05f;

/// The share of a seat's played cards that lies left of its point.
constexpr auto kShareOnTheLeft = bySeat(0.5f, 1.0f, 0.0f);

} // namespace

BottomCards::BottomCards(const table::CardSheet& sheet, Vec2 middle, float spacing)
    : m_sheet(sheet), m_middle(middle), m_spacing(spacing)
{
}

void BottomCards::showBacks()
{
    showCards(Cards(kBottomCards, kNoCard));
}

void BottomCards::showCards(CardSpan cards)
{
    removeAllChildren();
    // Starting at -1 centres three cards: with a spacing of 50 they lie at -50, 0 and +50 from the
    // middle.
    int place = -1;
    for (const Card card : sortedCards(cards))
        addAt<CardSprite>({.position = m_middle + Vec2(place++ * m_spacing, 0), .tag = card}, m_sheet, card);
}

void BottomCards::flipTo(CardSpan cards)
{
    showCards(cards);
    for (const auto& child : children()) {
        auto& card = static_cast<CardSprite&>(*child);
        card.showCardBack(true);
        card.runAction(act::sequence(
            act::scaleTo(kHalfFlipSeconds, kEdgeOn, 1), [&card] { card.showCardBack(false); },
            act::scaleTo(kHalfFlipSeconds, 1)));
    }
}

void TrickArea::showOutCards(Dir dir, const CardSprites& sprites)
{
    // The old group goes first because the new one carries the same tag.
    clearDirCards(dir);
    engine::Node& group = addAt({.tag = static_cast<int>(dir)});
    const TrickPlace& place = m_places[dir];
    // For five cards in the own seat this is 2.5, so they run from -2.5 to +1.5 steps around the
    // point.
    const float onTheLeft = kShareOnTheLeft[dir] * sprites.size();
    for (int i = 0; i < std::ssize(sprites); ++i) {
        CardSprite& card = group.addChild(sprites[i], i);
        card.setScale(place.scale);
        card.showCardBack(false);
        const Vec2 target = onScreen(place.point) + Vec2((i - onTheLeft) * place.step * place.scale, 0);
        // Later cards travel longer: the first takes 0.3 s, the fifth 0.5 s.
        card.runAction(act::moveTo(kPlaySeconds + kPlayLagSeconds * i, target));
    }
}

} // namespace landlord
