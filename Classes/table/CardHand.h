#pragma once

#include "table/CardSprite.h"

#include <span>

namespace table {

/// Hears what the player picks in a hand.
class SelectCardsListener {
public:
    virtual ~SelectCardsListener() = default;

    /// All raised cards in the hand's order, after every change.
    virtual void onSelectedCards(const std::vector<Card>& /*raised*/) {}
    /// One card went up or down; `onSelectedCards` follows.
    virtual void onCardsStateChange(Card /*card*/, bool /*raised*/) {}
    /// A tap or sweep has ended on that card; comes after `onSelectedCards`.
    virtual void onSelectSingleCards(Card /*card*/, size_t /*raisedCount*/, bool /*raised*/) {}
};

struct HandStyle {
    CardSheet sheet;
    float restY = 0;
    float raisedY = 20;
    /// A touch beside the cards lowers them all.
    bool touchBesideLowers = false;
    /// Touching a face-down card turns it up instead of picking it.
    bool touchTurnsUp = false;
    /// Lowering every card by hand withdraws a suggestion, so that the next one raises its cards again. Without it
    /// only a new suggestion or emptying the hand does, and the presses stay in step with what the table counts.
    bool loweringWithdrawsSuggestion = true;
};

/// The card sprites of one seat, and picking among them by tap, sweep and suggestion. A subclass deals and lays out;
/// its cards run from left to right in rising z-order.
class CardHand : public engine::Node {
public:
    explicit CardHand(const HandStyle& style);

    void setSelectCardsListen(SelectCardsListener* listener) { m_listener = listener; }

    /// In the hand's order.
    const std::vector<CardSprite*>& sprites() const { return m_sprites; }
    std::vector<Card> cards() const;
    std::vector<Card> getSelectCards() const;
    /// The first sprite of that card, or null.
    CardSprite* spriteOf(Card card) const;

    /// Lowers every raised card and then, unless a suggestion was being shown, raises these.
    void suggestShootCards(std::span<const Card> suggestion);
    bool isShowingSuggestion() const { return m_suggesting; }
    /// Lowers every raised card and forgets the suggestion.
    void reSetCards();
    /// Turns every card face up where it lies.
    void showCards();
    virtual void removeAllCards();

protected:
    const HandStyle& style() const { return m_style; }
    SelectCardsListener* listener() const { return m_listener; }

    /// Appends a face-down card.
    CardSprite& addCard(Card card, engine::Vec2 position = {});
    /// Takes a card out of the hand, lowered and unshaded, to be added elsewhere.
    std::shared_ptr<CardSprite> takeCard(CardSprite& card);
    /// Brings the hand into the order of these cards; it moves nothing.
    void orderCards(std::span<const Card> order);
    /// Puts the raised cards back at once, and tells nobody.
    void dropSelection();
    void changeCardsTexture(const CardSheet& sheet);

    /// Off at first. Switch it on for the own hand, except while it is being dealt.
    void setTouchable(bool touchable);

private:
    /// A finger that came down on a card.
    struct Gesture {
        CardSprite* first;
        CardSprite* last;
        bool moved = false;
        std::vector<CardSprite*> turnedUp;
    };

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnd(const engine::Touch& touch);
    void endGesture();

    /// The topmost card under the point, or null.
    CardSprite* filterCard(engine::Vec2 world) const;
    /// The card that a finger at that point has reached, also above, below or beyond the cards.
    CardSprite* cardReachedAt(engine::Vec2 world) const;
    /// The cards from the gesture's first to its last, without those that it has turned up.
    std::vector<CardSprite*> sweptCards() const;
    void turnUpSweptCards();
    std::vector<CardSprite*> raisedCards() const;
    /// Flips each card between raised and lowered, and reports.
    void dragCards(const std::vector<CardSprite*>& flipped);

    HandStyle m_style;
    std::vector<CardSprite*> m_sprites;
    SelectCardsListener* m_listener = nullptr;
    std::optional<Gesture> m_gesture;
    bool m_touchable = false;
    bool m_suggesting = false;
};

} // namespace table
