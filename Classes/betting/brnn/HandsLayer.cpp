/*
 * Turns the cards of the round in the table state into sprites, kept per hand in m_cards as plain
 * pointers to child nodes. The animated way takes two calls, sendCard and later showniudot,
 * because opening only changes the picture of cards that already lie there; sendCardNoAnim does
 * both at once. Both ways end in showCard, which evaluates the hand anew and adds the verdict. The
 * later hands of an animation wait in delayed callbacks, so clearing has to cancel those too.
 */
#include "betting/brnn/HandsLayer.h"

#include "betting/brnn/Parts.h"
#include "core/ScoreText.h"
#include "engine/Text.h"

namespace brnn_game {
namespace {

using namespace engine;

constexpr Size kCardSize{90, 119};
// Row 4, column 2 of the sheet that also holds the faces: 4 * 119 = 476 and 2 * 90 = 180.
constexpr Rect kBackCell{{180, 476}, kCardSize};
constexpr Vec2 kDeckAt{548, kHeight - 228};
constexpr float kFanStep = 26;
constexpr float kDealSeconds = 0.6F;
constexpr float kOpenSeconds = 1.2F;
constexpr Size kGlyphSize{47, 42};

/// The cells of the type sheets that are not a number.
enum Glyph {
    kNo = 0,
    kBull = 10,
    kFour = 11,
    kFive = 12,
    kBig = 13,
    kSmall = 14,
    kKing = 15,
    kBombLeft = 16,
    kBombRight = 17
};

Vec2 placeOf(size_t hand)
{
    return hand == 0 ? Vec2(kMiddle - 106, kHeight - 60) : Vec2(kMiddle - 470 + kAreaPitch * (hand - 1), 188);
}

std::vector<int> glyphsOf(HandType type)
{
    switch (type) {
    case NoBull:
        return {kNo, kBull};
    case SmallJokerBull:
        return {kSmall, kKing, kBull};
    case BigJokerBull:
        return {kBig, kKing, kBull};
    case FourFace:
        return {kFour, kBull};
    case FiveFace:
        return {kFive, kBull};
    case FourOfAKind:
        return {kBombLeft, kBombRight};
    default:
        // The distance from NoBull picks the number's cell: a type two above it shows the bull
        // glyph and then cell 2.
        return {kBull, type - NoBull};
    }
}

std::shared_ptr<Node> getspriteByType(const std::string& sheet, HandType type)
{
    const auto label = make<Node>();
    float width = 0;
    for (const int glyph : glyphsOf(type)) {
        const Rect cell{{kGlyphSize.width * glyph, 0}, kGlyphSize};
        label->addAt<Sprite>({{width, 0}}, picturePath(sheet), cell).setAnchor(kAnchorBottomLeft);
        width += kGlyphSize.width;
    }
    label->setSize({width, kGlyphSize.height});
    label->setAnchor(kAnchorCenter);
    return label;
}

} // namespace

void HandsLayer::forEachHand(float secondsApart, const std::function<void(size_t)>& step)
{
    step(0);
    for (size_t hand = 1; hand < kHands; ++hand) {
        // The callback copies step, whose reference would not outlast the call, and asks for the
        // phase again, so a hand that falls due after the result phase is skipped. Dealing runs at
        // 0, 0.6, 1.2, 1.8 and 2.4 seconds.
        after(secondsApart * hand, [this, step, hand] {
            if (m_state.round.phase == Phase::Result)
                step(hand);
        });
    }
}

Sprite& HandsLayer::addBack(size_t hand, Vec2 position)
{
    auto& card = addAt<Sprite>({position}, picturePath("im_card"), kBackCell);
    card.setAnchor(kAnchorLeft);
    m_cards[hand].push_back(&card);
    return card;
}

void HandsLayer::sendCard()
{
    clearCardList();
    forEachHand(kDealSeconds, [this](size_t hand) { sendCard(hand); });
}

void HandsLayer::sendCard(size_t hand)
{
    playSound("CARD_SELECTED_SOUND.wav");
    for (size_t index = 0; index < kHandSize; ++index) {
        Sprite& card = addBack(hand, kDeckAt);
        card.setOpacity(0);
        // Card 2 sets off after 0.1 s and lands at 0.43 s, before the fan opens at 0.6 s; it then
        // slides 52 to the right in 0.08 s.
        card.runAction(act::sequence(act::delay(0.05F * index),
                                     act::spawn(act::fadeIn(0.04F), act::moveTo(0.33F, placeOf(hand)))));
        card.runAction(act::sequence(act::delay(kDealSeconds), act::moveBy(0.04F * index, {kFanStep * index, 0})));
    }
}

void HandsLayer::showniudot()
{
    forEachHand(kOpenSeconds, [this](size_t hand) { showCard(hand); });
}

void HandsLayer::sendCardNoAnim()
{
    // Counts on an empty layer, since addBack appends to the cards already there.
    for (size_t hand = 0; hand < kHands; ++hand) {
        for (size_t index = 0; index < kHandSize; ++index)
            addBack(hand, placeOf(hand) + Vec2(kFanStep * index, 0));
        showCard(hand);
    }
}

void HandsLayer::showCard(size_t hand)
{
    Hand arranged{};
    const HandType type = CGameLogic::GetCardType(m_state.round.end.cards[hand], &arranged);
    playSound("open_card.wav");
    playSound(format("OX_%d_BANKER_SOUND.wav", std::min(type, BullBull) - NoBull));
    for (size_t index = 0; index < m_cards[hand].size(); ++index) {
        // A card of value 3 and colour 1 has its corner at {180, 119}. The cards are shown in the
        // order that GetCardType gave to arranged, not in that of the record.
        const Vec2 corner{(cardValue(arranged[index]) - 1) * kCardSize.width,
                          cardColor(arranged[index]) * kCardSize.height};
        m_cards[hand][index]->setTextureRect({corner, kCardSize});
    }
    addVerdict(hand, type);
}

void HandsLayer::addVerdict(size_t hand, HandType type)
{
    Node& frame = addPicture(*this, {.position = placeOf(hand) + Vec2(0, 6), .tag = kTagFirstHandFrame + int(hand)},
                             "im_frame", kAnchorTopLeft);
    const float x = frame.size().width / 2;
    if (hand == 0) {
        frame.addChild(getspriteByType("txt_niu_1", type)).setPosition({x, 36});
        return;
    }
    // Hand 0 is the banker's, so hand 1 belongs to area 0.
    const auto [won, multiple] = m_state.outcomeOf(hand - 1);
    frame.addChild(getspriteByType(won ? "txt_niu_0" : "txt_niu_2", type)).setPosition({x, 48});
    const int64_t bet = m_state.round.own[hand - 1];
    const std::string text = bet > 0 ? (won ? "+" : "-") + getScoreString(multiple * bet) : "没有下注";
    addText(frame, {{x, 12}}, text, {.size = 20, .color = won && bet > 0 ? kYellow : kWhite});
}

void HandsLayer::clearCardList()
{
    // The callbacks go first, then the pointers and last the sprites, so m_cards never keeps a
    // pointer to a removed card.
    unscheduleAll();
    m_cards = {};
    removeAllChildren();
}

} // namespace brnn_game
