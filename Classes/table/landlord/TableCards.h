#pragma once

#include "table/landlord/CardsNode.h"

namespace landlord {

/// The three cards that go to the landlord, side by side.
class BottomCards : public engine::Node {
public:
    BottomCards(const table::CardSheet& sheet, engine::Vec2 middle, float spacing);

    void showBacks();
    void showCards(CardSpan cards);
    /// Shows the faces by turning each card over.
    void flipTo(CardSpan cards);

private:
    const table::CardSheet m_sheet;
    const engine::Vec2 m_middle;
    const float m_spacing;
};

/// Where the cards that one seat has played come to lie.
struct TrickPlace {
    /// A share of the screen: the middle of the own cards, the end of the next seat's, the start of the previous one's.
    engine::Vec2 point;
    float scale;
    /// Before scaling.
    float step;
};

/// The cards that each seat has played last, as children tagged with the seat direction. It covers the screen.
class TrickArea : public engine::Node {
public:
    explicit TrickArea(const BySeat<TrickPlace>& places) : m_places(places) {}

    /// Moves the sprites from where they are on the screen to the seat's place, instead of what lay there.
    void showOutCards(Dir dir, const CardSprites& sprites);
    void clearDirCards(Dir dir) { removeChildByTag(static_cast<int>(dir)); }

private:
    const BySeat<TrickPlace> m_places;
};

} // namespace landlord
