/*
 * Takes one seat's hand from the deal to its final layout. updateCardsNode stacks the sorted cards
 * in the middle of the table, and each dispatchCardBySingle then sends the card at m_nextToDeal to
 * its place, so the first must come before the second. arrangeCardsNodeWithUpdate does both at
 * once without motion. showCardsNiuNiu later regroups the same sprites by base and pair. A hand
 * that starts with kNoCard counts as unknown: it stays face down, shows no type and cannot be
 * touched.
 */
#include "TongBiNiuNiu/GameSceneUI/CardsNode.h"

#include "core/AudioMgr.h"
#include "engine/Director.h"

namespace tbnn_game {
namespace {

using namespace engine;
using table::CardSprite;

constexpr table::CardSheet kSheet{"game/card.png", {145, 161}};
constexpr bull::GlyphStyle kGlyphs{"game/niuniu_tex2.png", "no_ox.png"};
constexpr enGameChairIndex kTopSeat = 3;
constexpr float kOwnPitch = 60;
constexpr float kOtherPitch = 26;
constexpr float kOtherScale = 0.7F;
constexpr bull::Row kSplitRow{{}, 40};
constexpr float kUpperRowY = 25;
constexpr float kLowerRowY = -15;
constexpr int kTypeZ = 10;
/// Below the cards' ranks, which it would hide in the middle: along the foot of the own full-sized cards, at the foot
/// of the top seat's one row, where the felt is free, and on the lower row of the side seats' two.
constexpr Vec2 kOwnTypePlace{0, -54};
constexpr Vec2 kTopTypePlace{0, -62};
constexpr Vec2 kTypePlace{0, -42};

Vec2 typePlaceOf(enGameChairIndex seat)
{
    return seat == kOwnSeat ? kOwnTypePlace : seat == kTopSeat ? kTopTypePlace : kTypePlace;
}

/// A bull reads the same with and without a joker.
bull::emNiuNiuType spokenType(bull::emNiuNiuType type)
{
    // Halving drops the mark for a hand without a joker: bull-bull is 20 or 21, and both give 10.
    // The two face types, 22 and 23, would both give 11, so they are picked out first.
    return type == kFiveFaces ? bull::kFiveFaces : type == kFourFaces ? bull::kFourFaces : type / 2;
}

} // namespace

CardsNode::CardsNode(enGameChairIndex seat)
    : BullHand(kSheet, true), m_seat(seat),
      m_type(addAt<bull::NiuNiuNode>({.position = typePlaceOf(seat), .z = kTypeZ, .name = "type"}, kGlyphs))
{
}

bull::Row CardsNode::row() const
{
    return {{}, isOwn() ? kOwnPitch : kOtherPitch};
}

float CardsNode::cardScale() const
{
    return isOwn() ? 1 : kOtherScale;
}

void CardsNode::updateCardsNode(std::vector<Card> cards, bool show)
{
    if (cards.empty())
        return;
    removeAllCards();
    setTouchable(false);
    m_show = show && cards.front() != kNoCard;
    CGameLogic::SortCardList(cards);
    // A point of the screen in this node's own coordinates, so that the hands of all seats start
    // from the same spot.
    const Vec2 middle = convertFromWorld({winSize().width * 0.5F, winSize().height * 0.55F});
    for (const Card card : cards)
        addCard(card, middle);
}

void CardsNode::arrangeCardsNodeWithUpdate(std::vector<Card> cards, bool show)
{
    updateCardsNode(std::move(cards), show);
    // Leaves m_nextToDeal at the end, so a later dispatchCardBySingle finds nothing to deal.
    for (; m_nextToDeal < sprites().size(); ++m_nextToDeal) {
        CardSprite& card = *sprites()[m_nextToDeal];
        card.setPosition(row().place(m_nextToDeal));
        card.setScale(cardScale());
        card.showCardBack(!m_show);
    }
}

void CardsNode::dispatchCardBySingle()
{
    // The layer makes the same number of passes for each seat, so one without cards ends here.
    if (m_nextToDeal >= sprites().size())
        return;
    CardSprite& card = *sprites()[m_nextToDeal];
    const auto land = [this, &card] {
        AudioMgr::getInstance().playSendCardAudio();
        card.showCardBack(!m_show);
    };
    // The card turns 0.05 seconds in, halfway through its move of 0.1, while the scaling goes on
    // to 0.2.
    card.runAction(act::spawn(act::moveTo(0.1F, row().place(m_nextToDeal++)), act::scaleTo(0.2F, cardScale()),
                              act::sequence(act::delay(0.05F), land)));
}

void CardsNode::dispatchCardOver()
{
    setTouchable(isOwn() && isKnown());
}

bool CardsNode::isKnown() const
{
    return !sprites().empty() && sprites().front()->getCardData() != kNoCard;
}

void CardsNode::showCardsNiuNiu()
{
    if (!isKnown())
        return;
    std::vector<Card> hand = cards();
    bull::tagNiuNiuFilter split;
    CGameLogic::FilterNiuNiu(hand, split);
    if (isOwn() || m_seat == kTopSeat)
        layOutSplit(split, kSplitRow);
    else
        layOutInTwoRows(split);
    for (CardSprite* card : sprites())
        card->setScale(cardScale());
    showNiuNiuNode(true);
}

void CardsNode::layOutInTwoRows(const bull::tagNiuNiuFilter& split)
{
    // The base comes first in this order, so the cards from split.base.size() on are the pair. As
    // z runs on over both calls, the base, laid out last, covers the pair's row.
    const std::vector<CardSprite*> ordered = spritesOf(split);
    int z = 0;
    const auto layOut = [&](std::span<CardSprite* const> group, float y) {
        // Centres the group on 0: three cards at a pitch of 26 start at -26, two at -13.
        float x = -kOtherPitch * (static_cast<float>(group.size()) - 1) / 2;
        for (CardSprite* card : group) {
            reveal(*card, {x, y}, z++);
            x += kOtherPitch;
        }
    };
    layOut(std::span(ordered).subspan(split.base.size()), kUpperRowY);
    layOut(std::span(ordered).first(split.base.size()), kLowerRowY);
}

void CardsNode::showNiuNiuNode(bool sound)
{
    if (!isKnown())
        return;
    std::vector<Card> hand = cards();
    // GetOxCard must run first, since it arranges the hand for GetCardType. Both work on a copy,
    // so the sprites keep their order.
    const bull::emNiuNiuType type = CGameLogic::GetOxCard(hand) ? CGameLogic::GetCardType(hand) : bull::kNoBull;
    m_type.refreshNiuNiu(spokenType(type));
    if (sound && type >= kJokerBullBull)
        AudioMgr::getInstance().playTBNN_NiuNiuAudio();
}

void CardsNode::removeAllCards()
{
    BullHand::removeAllCards();
    m_type.reSet();
    m_nextToDeal = 0;
}

} // namespace tbnn_game
