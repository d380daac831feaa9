/*
 * Lets a player pick cards from a row of sprites by touch or suggestion, and tells a listener. A
 * touch on a card opens a gesture, which spans the cards from the first touched to the last
 * reached. Its end hands them to dragCards, which flips each between raised and lowered. The
 * selection is stored only as the raised flag of each sprite, so it is read by filtering
 * m_sprites. Hand and gesture hold plain pointers to child nodes, so taking cards out ends the
 * gesture first.
 */
#include "table/CardHand.h"

#include "core/AudioMgr.h"

namespace table {
namespace {

using namespace engine;

constexpr float kRaiseSeconds = 0.2F;
// Tags the raising tween, so that it can be stopped without stopping the card's other actions.
constexpr int kRaiseAction = 1;

std::vector<Card> bytesOf(const std::vector<CardSprite*>& sprites)
{
    std::vector<Card> cards(sprites.size());
    std::ranges::transform(sprites, cards.begin(), &CardSprite::getCardData);
    return cards;
}

template <class Test>
std::vector<CardSprite*> select(std::vector<CardSprite*> sprites, Test test)
{
    std::erase_if(sprites, [&](CardSprite* card) { return !test(*card); });
    return sprites;
}

CardSprite* topmost(const std::vector<CardSprite*>& sprites)
{
    // The maximum of an empty range is undefined, hence the check.
    return sprites.empty() ? nullptr : std::ranges::max(sprites, {}, &Node::zOrder);
}

bool contains(const std::vector<CardSprite*>& sprites, const CardSprite* card)
{
    return std::ranges::find(sprites, card) != sprites.end();
}

} // namespace

CardHand::CardHand(const HandStyle& style) : m_style(style)
{
    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended = [this](const Touch& touch) { onTouchEnd(touch); },
                      .cancelled = [this](const Touch&) { endGesture(); },
                      .swallows = false});
}

std::vector<Card> CardHand::cards() const
{
    return bytesOf(m_sprites);
}

std::vector<Card> CardHand::getSelectCards() const
{
    return bytesOf(raisedCards());
}

CardSprite* CardHand::spriteOf(Card card) const
{
    const auto found = std::ranges::find(m_sprites, card, &CardSprite::getCardData);
    return found == m_sprites.end() ? nullptr : *found;
}

void CardHand::suggestShootCards(std::span<const Card> suggestion)
{
    // Read before reSetCards clears it. Repeated calls therefore alternate between raising and
    // lowering, even when a suggestion matches no card.
    const bool withdrawn = m_suggesting;
    reSetCards();
    if (withdrawn)
        return;
    m_suggesting = true;
    // Matches by card byte: if the hand holds two equal cards, both rise even when the suggestion
    // names one.
    dragCards(select(m_sprites, [&](CardSprite& card) { return std::ranges::count(suggestion, card.getCardData()); }));
}

void CardHand::reSetCards()
{
    endGesture();
    m_suggesting = false;
    // Flipping exactly the raised cards lowers them all. The listener gets its onSelectedCards
    // even if none was raised.
    dragCards(raisedCards());
}

void CardHand::showCards()
{
    for (CardSprite* card : m_sprites)
        card->showCardBack(false);
}

void CardHand::removeAllCards()
{
    endGesture();
    m_suggesting = false;
    // The member is emptied before the sprites go, so it never points to a removed card.
    for (CardSprite* card : std::exchange(m_sprites, {}))
        card->removeFromParent();
}

CardSprite& CardHand::addCard(Card card, Vec2 position)
{
    const Place place{.position = position, .z = static_cast<int>(m_sprites.size()), .tag = card};
    return *m_sprites.emplace_back(&addAt<CardSprite>(place, m_style.sheet, card, true));
}

std::shared_ptr<CardSprite> CardHand::takeCard(CardSprite& card)
{
    endGesture();
    std::erase(m_sprites, &card);
    card.stopAllActions();
    // Clears only the flag: the card keeps its height, and the listener is not told.
    card.setCardShoot(false);
    return std::static_pointer_cast<CardSprite>(card.detach());
}

void CardHand::orderCards(std::span<const Card> order)
{
    // Sorts by the position of each card in the order. Cards that it lacks go last and equal cards
    // keep their sequence: A, B, C ordered by C, A becomes C, A, B.
    std::ranges::stable_sort(m_sprites, {},
                             [&](CardSprite* card) { return std::ranges::find(order, card->getCardData()); });
}

void CardHand::dropSelection()
{
    endGesture();
    m_suggesting = false;
    for (CardSprite* card : raisedCards()) {
        // A tween still running would move the card away from its resting height again.
        card->stopAction(kRaiseAction);
        card->setCardShoot(false);
        card->setPositionY(m_style.restY);
    }
}

void CardHand::changeCardsTexture(const CardSheet& sheet)
{
    m_style.sheet = sheet;
    for (CardSprite* card : m_sprites)
        card->changeCardTexture(sheet);
}

void CardHand::setTouchable(bool touchable)
{
    m_touchable = touchable;
    if (!touchable)
        endGesture();
}

bool CardHand::onTouchBegan(const Touch& touch)
{
    if (!m_touchable)
        return false;
    CardSprite* card = filterCard(touch.location);
    // Claims the touch without opening a gesture, so that onTouchEnd can lower the cards.
    if (!card)
        return m_style.touchBesideLowers;
    m_gesture = Gesture{card, card};
    card->showCardSelectedEffect();
    return true;
}

void CardHand::onTouchMoved(const Touch& touch)
{
    if (!m_gesture)
        return;
    m_gesture->moved = true;
    m_gesture->last = cardReachedAt(touch.location);
    // Comes before sweptCards, which leaves out the cards turned up here, so they are not shaded
    // as picked.
    turnUpSweptCards();
    const auto swept = sweptCards();
    // Goes through the whole hand, to clear the shade from cards that a finger moving back has
    // left.
    for (CardSprite* card : m_sprites)
        card->showCardSelectedEffect(contains(swept, card));
}

void CardHand::onTouchEnd(const Touch& touch)
{
    if (!m_gesture) {
        // A gesture may also be missing because it was ended midway, for example by a reset. The
        // start point tells the two apart: only a touch that began beside the cards lowers them.
        if (m_touchable && m_style.touchBesideLowers && !filterCard(touch.start))
            reSetCards();
        return;
    }
    turnUpSweptCards();
    // Must be taken while the gesture exists, as sweptCards reads it.
    const auto swept = sweptCards();
    if (!m_gesture->moved && !swept.empty())
        AudioMgr::getInstance().playSelectCardAudio();
    endGesture();
    dragCards(swept);

    const size_t raisedCount = raisedCards().size();
    if (m_style.loweringWithdrawsSuggestion)
        m_suggesting = m_suggesting && raisedCount > 0;
    // Looks under the finger after the flip, so the listener gets the new state. A release beside
    // the cards reports no single card.
    if (const CardSprite* card = filterCard(touch.location); card && m_listener)
        m_listener->onSelectSingleCards(card->getCardData(), raisedCount, card->getCardShoot());
}

void CardHand::endGesture()
{
    m_gesture.reset();
    for (CardSprite* card : m_sprites)
        card->hideCardSelectedEffect();
}

CardSprite* CardHand::filterCard(Vec2 world) const
{
    return topmost(select(m_sprites, [&](CardSprite& card) { return card.hitTest(world); }));
}

CardSprite* CardHand::cardReachedAt(Vec2 world) const
{
    // Only the left edges count: with edges at 0, 30 and 60, a finger at 45 has reached the second
    // card and one at 500 the third.
    CardSprite* reached = topmost(select(m_sprites, [&](CardSprite& card) { return card.worldBox().x <= world.x; }));
    // Left of every card, the lowest one counts. The hand must not be empty here, which an open
    // gesture ensures.
    return reached ? reached : std::ranges::min(m_sprites, {}, &Node::zOrder);
}

std::vector<CardSprite*> CardHand::sweptCards() const
{
    // Sorted, because a sweep may run from right to left.
    const std::pair<int, int> band = std::minmax({m_gesture->first->zOrder(), m_gesture->last->zOrder()});
    return select(m_sprites, [&](CardSprite& card) {
        return card.zOrder() >= band.first && card.zOrder() <= band.second && !contains(m_gesture->turnedUp, &card);
    });
}

void CardHand::turnUpSweptCards()
{
    if (!m_style.touchTurnsUp)
        return;
    // Works on a copy of the list, so adding to turnedUp inside the loop does not disturb it.
    for (CardSprite* card : select(sweptCards(), std::mem_fn(&CardSprite::getIsShowCardBack))) {
        card->showCardBack(false);
        m_gesture->turnedUp.push_back(card);
        AudioMgr::getInstance().playOpenCardAudio();
    }
}

std::vector<CardSprite*> CardHand::raisedCards() const
{
    return select(m_sprites, std::mem_fn(&CardSprite::getCardShoot));
}

void CardHand::dragCards(const std::vector<CardSprite*>& flipped)
{
    for (CardSprite* card : flipped) {
        const bool raised = !card->getCardShoot();
        // Starts from the present height, so a card flipped halfway through its movement turns
        // round without a jump. The flag changes at once, the picture over 0.2 s.
        const float from = card->position().y;
        const float to = raised ? m_style.raisedY : m_style.restY;
        card->setCardShoot(raised);
        card->stopAction(kRaiseAction);
        // Only the height, so that a card that is still sliding to its place gets there.
        card->runAction(act::tween(kRaiseSeconds, [=](float done) { card->setPositionY(std::lerp(from, to, done)); }),
                        kRaiseAction);
        if (m_listener)
            m_listener->onCardsStateChange(card->getCardData(), raised);
    }
    if (m_listener)
        m_listener->onSelectedCards(getSelectCards());
}

} // namespace table
