#pragma once

#include "engine/Label.h"
#include "table/CardHand.h"
#include "table/landlord/BySeat.h"

namespace landlord {

/// How one game deals and lays out the cards of a seat.
struct HandLook {
    /// How another seat's cards lie once they are face up.
    enum class Spread { Row, Columns };

    table::HandStyle hand;
    float scale;
    /// From one card to the next in the own fan and in a row.
    float spacing;
    Spread spread;
    float dealScale;
    /// The deal sends the cards out towards the seat, waits, and brings them back in as many seconds.
    float dealMoveSeconds;
    float dealPauseSeconds;
    engine::Size counterDigit;
};

using CardSprites = std::vector<std::shared_ptr<table::CardSprite>>;

/// The hand of one seat: the own fan, or another seat's pile with its counter. It deals, lays out and gives up cards;
/// picking them is its base's work.
class CardsNode : public table::CardHand {
public:
    CardsNode(Dir dir, const HandLook& look);

    /// Replaces the hand at once. It lies face up when the cards have faces.
    void updateCardsNode(CardSpan cards);
    /// Replaces the hand and deals it. `onDealt` runs when the last card sets out for its place.
    void deal(CardSpan cards, std::function<void()> onDealt = {});
    /// Flies the landlord's bottom cards in. A hand never grows beyond twenty.
    void addCards(CardSpan cards);
    /// Turns another seat's pile into these cards, unless it is open already or has fewer.
    void openCards(CardSpan cards);
    /// Gives up the sprites of a play, with their positions on the screen.
    CardSprites outCards(CardSpan cards);
    /// Sprites like the hand's own for a play that has left it earlier.
    CardSprites spritesFor(CardSpan cards) const;
    void removeAllCards() override;

    bool isOpen() const { return m_open; }
    size_t getHandCardCount() const { return sprites().size(); }

private:
    void fill(CardSpan cards, engine::Vec2 position);
    void reSortCards();
    void arrangeAllCards(bool audible);
    void settle(size_t index);
    engine::Vec2 placeOf(size_t index) const;
    float fanSpacing() const;
    void refreshLeftCards();

    const Dir m_dir;
    const HandLook m_look;
    engine::AtlasLabel& m_counter;
    bool m_open = false;
};

} // namespace landlord
