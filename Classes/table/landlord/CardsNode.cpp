#include "table/landlord/CardsNode.h"

#include "core/AudioMgr.h"

namespace landlord {
namespace {

namespace act = engine::act;
using engine::Vec2;
using table::CardSprite;

// Shares of the screen.
constexpr Vec2 kMiddle{0.5, 0.5};
constexpr Vec2 kDealPoint{0.5, 0.55};
constexpr auto kSeatPoints = bySeat<Vec2>(kDealPoint, {0.8, 0.55}, {0.2, 0.55});

/// Each card of a deal or a spreading row takes this much longer than the one before.
constexpr float kLagSeconds = 0.0625f;
constexpr float kFlightSeconds = 0.1f;
constexpr float kRowSpreadSeconds = 0.5f;

constexpr size_t kCardsInColumn = 10;
/// A short hand ends at this place of the first column.
constexpr size_t kShortHand = 8;
constexpr float kColumnTop = 176;
/// How far the felt ends before the right edge of the screen: the rim of both tables is this wide.
constexpr float kFanClearOfRim = 36;
constexpr Vec2 kColumnStep{30, -22};
/// Beside the lower end of open columns, on the seat's side, between the seat's head and the own hand.
constexpr float kCounterBesideColumns = 8;
constexpr float kCounterColumnsY = -50;
/// From the top edge of an open row up to its count.
constexpr float kCounterAboveRow = 20;

} // namespace

CardsNode::CardsNode(Dir dir, const HandLook& look)
    : CardHand(look.hand), m_dir(dir), m_look(look),
      m_counter(addAt<engine::AtlasLabel>({.z = kMaxCards, .name = "counter"}, "", "game/game_cardnum.png",
                                          look.counterDigit))
{
    m_counter.setAnchor(engine::kAnchorCenter);
    m_counter.setVisible(dir != Dir::Own);
}

void CardsNode::updateCardsNode(CardSpan cards)
{
    fill(cards, {});
    reSortCards();
    setTouchable(m_dir == Dir::Own);
}

void CardsNode::deal(CardSpan cards, std::function<void()> onDealt)
{
    const Vec2 dealPoint = convertFromWorld(onScreen(kDealPoint));
    fill(cards, dealPoint);
    float seconds = 0;
    for (size_t i = 0; i < sprites().size(); ++i) {
        const engine::Action flourish = act::sequence(
            act::moveTo(m_look.dealMoveSeconds + i * kLagSeconds, convertFromWorld(onScreen(kSeatPoints[m_dir]))),
            act::delay(m_look.dealPauseSeconds), act::moveTo(m_look.dealMoveSeconds, dealPoint));
        sprites()[i]->setScale(m_look.dealScale);
        sprites()[i]->runAction(flourish);
        seconds = static_cast<float>(flourish.duration());
    }
    const auto arrange = [this] { arrangeAllCards(true); };
    const auto finish = [this, onDealt] {
        setTouchable(m_dir == Dir::Own);
        if (onDealt)
            onDealt();
    };
    runAction(
        act::sequence(act::delay(seconds), arrange, act::delay((std::ssize(cards) - 1) * kFlightSeconds), finish));
}

void CardsNode::addCards(CardSpan added)
{
    if (getHandCardCount() + added.size() > kMaxCards)
        return;
    dropSelection();
    for (const Card card : added)
        addCard(m_open ? card : kNoCard, convertFromWorld(onScreen(kMiddle))).showCardBack(m_dir != Dir::Own);
    orderCards(sortedCards(cards()));
    arrangeAllCards(false);
}

void CardsNode::openCards(CardSpan shown)
{
    if (m_open || m_dir == Dir::Own || shown.empty() || getHandCardCount() < shown.size())
        return;
    fill(shown, {0, style().restY});
    for (size_t i = 0; i < sprites().size(); ++i) {
        CardSprite& card = *sprites()[i];
        card.setDispatched(true);
        card.setScale(m_look.scale);
        card.showCardBack(false);
        if (m_look.spread == HandLook::Spread::Row) {
            card.runAction(act::moveTo(kRowSpreadSeconds + i * kLagSeconds, placeOf(i)));
            continue;
        }
        card.setVisible(false);
        card.runAction(
            act::sequence(act::delay(i * kFlightSeconds), act::moveTo(kFlightSeconds, placeOf(i)), act::show()));
    }
    refreshLeftCards();
}

CardSprites CardsNode::outCards(CardSpan played)
{
    dropSelection();
    CardSprites taken;
    for (const Card card : played) {
        CardSprite* sprite = spriteOf(m_open ? card : kNoCard);
        if (!sprite)
            sprite = &addCard(card);
        sprite->setCardValue(card);
        sprite->setVisible(true);
        const Vec2 world = convertToWorld(sprite->position());
        taken.push_back(takeCard(*sprite));
        sprite->setPosition(world);
    }
    reSortCards();
    return taken;
}

CardSprites CardsNode::spritesFor(CardSpan played) const
{
    CardSprites made;
    for (const Card card : played)
        made.emplace_back(engine::make<CardSprite>(style().sheet, card))->setPosition(convertToWorld({}));
    return made;
}

void CardsNode::removeAllCards()
{
    CardHand::removeAllCards();
    stopAllActions();
    setTouchable(false);
    m_open = false;
    m_counter.setText("");
}

void CardsNode::fill(CardSpan cards, Vec2 position)
{
    removeAllCards();
    m_open = !cards.empty() && cards.front() != kNoCard;
    for (const Card card : sortedCards(cards))
        addCard(card, position);
}

void CardsNode::reSortCards()
{
    for (size_t i = 0; i < sprites().size(); ++i)
        settle(i);
    refreshLeftCards();
}

/// The cards that have been dealt jump to their places, and the others fly there one after the other.
void CardsNode::arrangeAllCards(bool audible)
{
    int flying = 0;
    for (size_t i = 0; i < sprites().size(); ++i) {
        CardSprite& card = *sprites()[i];
        if (card.getDispatched()) {
            settle(i);
            continue;
        }
        const auto land = [this, i, audible] {
            if (audible)
                AudioMgr::getInstance().playSendCardAudio();
            settle(i);
        };
        card.stopAllActions();
        card.setDispatched(true);
        card.setZOrder(static_cast<int>(i));
        card.runAction(act::sequence(
            act::delay(flying++ * kFlightSeconds),
            act::spawn(act::moveTo(kFlightSeconds, placeOf(i)), act::scaleTo(kFlightSeconds, m_look.scale)), land));
    }
    refreshLeftCards();
}

void CardsNode::settle(size_t index)
{
    CardSprite& card = *sprites()[index];
    card.stopAllActions();
    card.setDispatched(true);
    card.setZOrder(static_cast<int>(index));
    card.setPosition(placeOf(index));
    if (card.getCardShoot())
        card.setPositionY(style().raisedY);
    card.setScale(m_look.scale);
    card.setVisible(true);
    card.showCardBack(!m_open);
}

Vec2 CardsNode::placeOf(size_t index) const
{
    const size_t count = getHandCardCount();
    const bool growsLeft = m_dir == Dir::Next;
    if (m_dir == Dir::Own)
        return {(index - count / 2.0f) * fanSpacing(), style().restY};
    if (!m_open)
        return {0, style().restY};
    if (m_look.spread == HandLook::Spread::Row)
        return {(static_cast<float>(index) - (growsLeft ? count : 0)) * m_look.spacing, style().restY};

    const size_t place = index + (count < kShortHand ? kShortHand - count : 0);
    const int column = static_cast<int>(place / kCardsInColumn) - (growsLeft ? 1 : 0);
    return {column * kColumnStep.x, kColumnTop + place % kCardsInColumn * kColumnStep.y};
}

/// A fan that would reach past the felt on the right closes up, so that its last card keeps its border clear of the
/// table's rim.
float CardsNode::fanSpacing() const
{
    const float stepsToLastCard = getHandCardCount() / 2.0f - 1;
    const float room =
        engine::winSize().width - kFanClearOfRim - position().x - style().sheet.cell.width * m_look.scale / 2;
    return stepsToLastCard * m_look.spacing > room ? room / stepsToLastCard : m_look.spacing;
}

void CardsNode::refreshLeftCards()
{
    m_counter.setText(sprites().empty() ? "" : std::to_string(getHandCardCount()));
    // On a closed pile the count sits in the middle of the top back, clear of the clock beside the pile; open cards
    // keep their faces free of it.
    const engine::Size card = style().sheet.cell * m_look.scale;
    m_counter.setAnchor(engine::kAnchorCenter);
    if (!m_open) {
        m_counter.setPosition({0, style().restY});
    } else if (m_look.spread == HandLook::Spread::Columns) {
        const bool right = m_dir == Dir::Next;
        const float edge = card.width / 2 + kCounterBesideColumns;
        m_counter.setAnchor(right ? engine::kAnchorLeft : engine::kAnchorRight);
        m_counter.setPosition({right ? edge : -edge, kCounterColumnsY});
    } else {
        m_counter.setPosition({0, style().restY + card.height / 2 + kCounterAboveRow});
    }
}

} // namespace landlord
