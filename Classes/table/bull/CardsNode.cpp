/*
 * Shows a hand as card sprites, either flying in from a deal point, lying at once in a restored
 * row, or split into base and pair. A new hand replaces the old sprites; the later calls rearrange
 * or turn up those sprites. Touch is kept off while cards fly and comes back with the last
 * landing, unless the hand is shown first.
 */
#include "table/bull/CardsNode.h"

#include "core/AudioMgr.h"

namespace bull {
namespace {

using namespace engine;
using table::CardSprite;

constexpr Size kCardSize{129, 161};
constexpr float kRaise = 10;
constexpr float kPairGap = 20;
constexpr Vec2 kDealPoint{0, 200};
constexpr float kFirstFlightSeconds = 0.5F;
constexpr float kFlightStepSeconds = 0.0625F;

} // namespace

BullHand::BullHand(const table::CardSheet& sheet, bool touchTurnsUp)
    : CardHand({.sheet = sheet, .raisedY = kRaise, .touchTurnsUp = touchTurnsUp, .loweringWithdrawsSuggestion = false})
{
}

std::vector<CardSprite*> BullHand::spritesOf(const tagNiuNiuFilter& split)
{
    std::vector<Card> order = split.base;
    order.insert(order.end(), split.pair.begin(), split.pair.end());
    std::vector<CardSprite*> ordered = sprites();
    // The sort key is a card's position in base followed by pair. A card found in neither gets the
    // end position and goes last. Sorting works on a copy of the sprite list.
    std::ranges::stable_sort(ordered, {},
                             [&](CardSprite* card) { return std::ranges::find(order, card->getCardData()); });
    return ordered;
}

void BullHand::layOutSplit(const tagNiuNiuFilter& split, const Row& row)
{
    dropSelection();
    int index = 0;
    for (CardSprite* card : spritesOf(split)) {
        // With a pitch of 100 and three base cards the offsets are -200, -100, 0, 120 and 220: the
        // last two move 20 to the right.
        reveal(*card, row.place(index) + Vec2(index < std::ssize(split.base) ? 0 : kPairGap, 0), index);
        ++index;
    }
}

void BullHand::reveal(CardSprite& card, Vec2 position, int z)
{
    // Comes first, or a flight still running would carry the card away from its new position and
    // its landing step could turn it over again.
    card.stopAllActions();
    card.showCardBack(false);
    card.setPosition(position);
    card.setZOrder(z);
}

CardsNode::CardsNode(const char* sheet, const HandRows& rows, bool own)
    : BullHand({sheet, kCardSize}, false), m_rows(rows), m_own(own)
{
}

void CardsNode::updateCardsNode(std::span<const Card> cards, bool animate)
{
    if (cards.empty())
        return;
    removeAllCards();
    setTouchable(m_own && !animate);
    for (size_t i = 0; i < cards.size(); ++i) {
        if (animate)
            dealCard(addCard(cards[i], kDealPoint), i, i + 1 == cards.size());
        else
            addCard(cards[i], m_rows.restored.place(i)).showCardBack(!m_own);
    }
}

void CardsNode::dealCard(CardSprite& card, size_t index, bool last)
{
    // Flights start together and differ in length: 0.5 s for the first card, 0.75 s for the fifth.
    // The last card therefore lands last, which is why its landing may switch touch on.
    const float seconds = kFirstFlightSeconds + kFlightStepSeconds * static_cast<float>(index);
    card.runAction(act::sequence(act::moveTo(seconds, m_rows.dealt.place(index)), [this, &card, last] {
        AudioMgr::getInstance().playSendCardAudio();
        card.showCardBack(!m_own);
        if (last)
            setTouchable(m_own);
    }));
}

void CardsNode::showCardsNiuNiu()
{
    // A copy, because finding the split reorders the cards it is given.
    std::vector<Card> hand = cards();
    tagNiuNiuFilter split;
    GameLogic::FilterNiuNiu(hand, split);
    setTouchable(false);
    layOutSplit(split, m_rows.split);
}

void CardsNode::showDealtCards()
{
    setTouchable(false);
    int index = 0;
    for (CardSprite* card : sprites()) {
        // Still face down with an action running means in flight. Such a card is put on its dealt
        // place; cancelling its action also cancels the landing step that would switch touch back
        // on.
        const bool flying = card->getIsShowCardBack() && card->actionCount() > 0;
        if (flying)
            reveal(*card, m_rows.dealt.place(index), index);
        ++index;
    }
    showCards();
}

} // namespace bull
