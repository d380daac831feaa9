/*
 * Draws the machine's screen on a loaded layout and reports button presses as keys. The scene
 * calls it to deal, mark, draw and judge a hand, whose card sprites live in m_hand from
 * animationWithSendCard until removeHandCards. Follow-up callbacks ride at the end of node
 * actions, so stopping those actions or removing the cards also drops the callbacks. A winning
 * hand's highlight is remembered in m_litColumn, and endHighlight has to undo it before the hand
 * is settled or removed.
 */
#include "duel/att/AttGameShow.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Caches.h"
#include "engine/Log.h"

using namespace engine;

namespace att_game {

namespace {

constexpr size_t kColumns = 10;
// Points per credit bet. Columns follow HandType from FiveOfAKind to HighPair, so a type's number
// is its column; FullHouse is 4 and pays 12 in the first row. HandType::Nothing is 11 and has no
// column.
constexpr std::array<std::array<uint32_t, kColumns>, 3> kPayTable{{{500, 250, 140, 60, 12, 8, 6, 3, 2, 1},
                                                                   {400, 200, 120, 50, 10, 7, 5, 3, 2, 1},
                                                                   {300, 150, 100, 40, 8, 6, 4, 3, 2, 1}}};
// Parts of the title pictures' names, in the same order as the pay table's columns.
constexpr std::array kTypeCodes{"5K", "RS", "SF", "4K", "FH", "FL", "ST", "3K", "2P", "1P"};
constexpr Color kPayColor{249, 250, 21};
constexpr Color kLitPayColor{181, 0, 22};
constexpr float kCardInterval = 0.3F;
constexpr char kResultName[] = "result";

/// The picture's name without folder and ending.
const char* faceOf(Key key)
{
    // Both lists must keep the order of Key, because the distance from the first key of a group is
    // the index. Add is 202, two after Record, and gives BT_ADD. A key past Start makes at()
    // throw.
    constexpr std::array kFromRecord{"BT_RECORD",   "BT_RETURN_RECORD", "BT_ADD",    "BT_SCORE", "BT_CLEAR",
                                     "BT_SUBTRACT", "BT_COMPARE",       "BT_CHANGE", "MAX",      "BT_CONTINUE_GUESS"};
    constexpr std::array kFromAuto{"BT_AUTO", "BT_CANCEL_AUTO", "BT_START"};
    const auto since = [key](Key first) { return static_cast<size_t>(key) - static_cast<size_t>(first); };
    return key < Key::Auto ? kFromRecord.at(since(Key::Record)) : kFromAuto.at(since(Key::Auto));
}

// Narrows the node to a hundredth of its width, runs the turn while it is almost invisible, and
// widens it again. The whole flip takes 0.4 seconds.
Action flip(Action turn)
{
    return act::sequence(act::scaleTo(0.2F, 0.01F, 1), std::move(turn), act::scaleTo(0.2F, 1));
}

std::string bottomButton(size_t index)
{
    return "Btn_Bottom_" + std::to_string(index);
}

} // namespace

AttGameShow::AttGameShow(Node& parent, const std::function<void(Key)>& onKey)
    : m_root(ui::addLayout(parent, "attCsb/AttGameScene.csb")), m_payTable(ui::get(m_root, "Image_Bouns")),
      m_luckTime(m_root)
{
    m_root.setScale(kDesignSize.width / m_root.size().width);
    // The tag is read at the moment of the press, so showBottomBtnStatus can give a button a new
    // meaning without binding it again. Each handler keeps its own copy of onKey, as the parameter
    // does not outlive the constructor.
    const auto bind = [&](const std::string& name) {
        auto& button = ui::get<ui::Button>(m_root, name);
        button.onClick([&button, onKey] { onKey(Key{button.tag()}); });
    };
    for (size_t index = 0; index < BottomRow().size(); ++index)
        bind(bottomButton(index));
    for (const char* name : {"BtnBig", "BtnSmall", "BtnFinish"})
        bind(name);
}

void AttGameShow::updateBet(uint32_t bet)
{
    ui::setText(m_payTable, "Text_Bonus_1", std::to_string(bet));
    ui::setText(m_root, "betLab", std::to_string(bet));
    updatePokerPoints(bet);
}

void AttGameShow::updatePokerPoints(uint32_t bet)
{
    for (size_t row = 0; row < kPayTable.size(); ++row) {
        for (size_t column = 0; column < kColumns; ++column) {
            // Shows what a hand would pay at this bet: 12 per credit reads 60 at a bet of 5. A bet
            // of 0 turns the whole table to zeros.
            ui::setText(m_payTable, format("Text_point_%zu_%zu", row + 1, column + 1),
                        std::to_string(kPayTable[row][column] * bet));
        }
    }
}

void AttGameShow::updateBouns(const BONUS& bonus)
{
    // Labels are numbered from 3 here, so the first bonus goes to Text_Bonus_3. Text_Bonus_1
    // belongs to the bet.
    for (size_t index = 0; index < bonus.size(); ++index)
        ui::setText(m_payTable, format("Text_Bonus_%zu", index + 3), std::to_string(bonus[index]));
}

void AttGameShow::showBottomBtnStatus(const BottomRow& row)
{
    for (size_t index = 0; index < row.size(); ++index) {
        auto& button = ui::get<ui::Button>(m_root, bottomButton(index));
        button.setVisible(row[index].has_value());
        if (const auto key = row[index]) {
            button.setPictures(format("attRes/%s.png", faceOf(*key)), format("attRes/%s-0.png", faceOf(*key)));
            // Picture and tag change together, so a press reports the key that is shown. A hidden
            // button keeps its old tag.
            button.setTag(static_cast<int>(*key));
        }
    }
}

void AttGameShow::showGameProcess(GameProcessType process)
{
    m_payTable.setVisible(process == GameProcessType::Normal);
    // Either process hides the record panel, which makes a call with Normal the way back from
    // showRecordLayer.
    ui::get(m_root, "Image_Record").setVisible(false);
    if (process == GameProcessType::LuckTime)
        m_luckTime.open();
    else
        m_luckTime.close();
}

void AttGameShow::showRecordLayer(const RECORD_INFO& record)
{
    Node& panel = ui::get(m_root, "Image_Record");
    panel.setVisible(true);
    m_payTable.setVisible(false);
    for (size_t index = 0; index < record.size(); ++index)
        ui::get<AtlasLabel>(panel, format("recordLab%zu", index + 1)).setText(std::to_string(record[index]));
}

void AttGameShow::showGameEnd(int64_t value)
{
    // Removing an earlier result by name keeps at most one on screen.
    m_root.removeChildByName(kResultName);
    const Vec2 middle = m_root.size().center();
    // The cover fills the screen above the cards, which lie at z 1, so a touch anywhere on it
    // removes it together with the frame.
    auto& cover = m_root.addAt<ui::Button>({.position = middle, .z = 5, .name = kResultName}, "attRes/blank.png");
    cover.setSize(m_root.size());
    cover.setPressedZoom(false);
    cover.onClick([&cover] { cover.removeFromParent(); });
    // A value of zero gets the losing frame.
    Node& frame =
        cover.addAt<Sprite>({.position = middle}, value > 0 ? "attRes/WIN_FRAME.png" : "attRes/LOSE_FRAME.png");
    frame.addAt<Label>({.position = {288.68, 123.5}}, std::to_string(value), 40, kPayColor);
    frame.setScale(0.3F);
    frame.runAction(act::scaleTo(0.2F, 1));
}

void AttGameShow::animationWithGold(int count)
{
    constexpr int kMostCoins = 100;
    const Animation spin = numberedAnimation("attRes/animation/gold/jinbi_%d.png", 0, 16, 1 / 85.0F);
    const Action flight = act::moveTo(0.15F, ui::get(m_root, "creaditLab").position());
    // At most 100 coins fly, starting 0.1 seconds apart; a count of zero or less adds none.
    for (int index = 0; index < std::min(count, kMostCoins); ++index) {
        Node& coin = m_root.addAt<Sprite>({.position = {400, 400}}, "attRes/animation/gold/jinbi_0.png");
        coin.runAction(act::forever(act::animate(spin)));
        coin.runAction(act::sequence(act::delay(0.1F * static_cast<float>(index)), flight));
    }
}

// Replaces any earlier hand. Cards start 0.3 seconds apart, so the fifth leaves after 1.2 seconds
// and has moved, paused and flipped by 1.8. Only that last card carries `done`, which therefore
// runs once, when the whole hand lies face up.
void AttGameShow::animationWithSendCard(const Hand& cards, Done done)
{
    removeHandCards();
    const float girlX = ui::get(m_root, "Image_girl").position().x;
    for (size_t index = 0; index < kHandSize; ++index) {
        const Vec2 place = cardPlace(index);
        auto& card = m_root.addAt<AttCardSprite>({.position = {girlX, place.y}, .z = 1}, cards[index], cardType::Back);
        const auto turnUp = [&card] {
            card.updateCardType(cardType::Face);
            playSound("REVERSAL_CARD");
        };
        card.runAction(act::sequence(act::delay(kCardInterval * static_cast<float>(index)), act::moveTo(0.1F, place),
                                     act::delay(0.1F), flip(turnUp), index + 1 == kHandSize ? Action(done) : Action()));
        m_hand.emplace_back(card);
    }
}

void AttGameShow::showRetainCard(const HeldFlags& held)
{
    for (size_t index = 0; index < m_hand.size(); ++index) {
        if (held[index])
            m_hand[index]->updateCardType(cardType::Held);
    }
}

HeldFlags AttGameShow::heldCards() const
{
    HeldFlags held{};
    // The sprites themselves hold the marks. Without a hand, or after fixCards, no card counts as
    // held.
    std::ranges::transform(m_hand, held.begin(),
                           [](const auto& card) { return card->getCardType() == cardType::Held; });
    return held;
}

void AttGameShow::animationWithDraw(const Hand& cards, Done done)
{
    const HeldFlags held = heldCards();
    // Finds the last card that will turn, as it carries `done`. With cards 1, 4 and 5 held, the
    // search from the back stops at index 2. At least one card must be free: with five held, none
    // turns and `done` is not called. drawCards handles that case itself.
    const auto last = static_cast<size_t>(held.rend() - std::find(held.rbegin(), held.rend(), false)) - 1;
    for (size_t index = 0; index < m_hand.size(); ++index) {
        if (held[index])
            continue;
        AttCardSprite& card = *m_hand[index];
        // The new card is set before the flip begins, so settleHand shows the right face even if
        // it cuts the flip short.
        card.updateCardWithData(cards[index], cardType::Back);
        card.runAction(act::sequence(act::delay(0.2F), flip([&card] { card.updateCardType(cardType::Fixed); }),
                                     index == last ? Action(done) : Action()));
    }
}

void AttGameShow::fixCards()
{
    for (const auto& card : m_hand)
        card->updateCardType(cardType::Fixed);
}

void AttGameShow::animationWithJudgeWin(const Hand& cards, Done won, const Done& lost)
{
    const HoldAdvice advice = AttGameLogic::AnalyseHeldCard(cards);
    // Has to be ruled out before the type is used as a column. `lost` runs here, before this
    // method returns.
    if (advice.type == HandType::Nothing) {
        lost();
        return;
    }
    playSound("GAME_WIN");
    const Action blinking = act::blink(20, 100);
    for (size_t index = 0; index < m_hand.size(); ++index) {
        if (advice.held[index])
            m_hand[index]->runAction(blinking);
    }
    ui::get(m_root, "backLight").runAction(blinking);

    const auto column = static_cast<size_t>(advice.type);
    // Noted before the actions start, so that endHighlight can undo them at any moment from here
    // on.
    m_litColumn = column;
    // One pulse takes 0.3 seconds, and 20 of them make the six seconds before `won`.
    const Action pulse =
        act::repeat(act::sequence(act::scaleTo(0.1F, 2), act::scaleTo(0.1F, 0.5F), act::scaleTo(0.1F, 1)), 20);
    for (Node* label : payLabels(column)) {
        label->setColor(kLitPayColor);
        label->runAction(pulse);
    }
    title(column).setPicture(format("attRes/CT_%s_RED.png", kTypeCodes[column]));
    // `won` hangs on the title's action. When removeHandCards or settleHand ends the highlight
    // early, that action is stopped and `won` does not run.
    title(column).runAction(act::sequence(pulse, [this, won = std::move(won)] {
        endHighlight();
        won();
    }));
}

void AttGameShow::endHighlight()
{
    if (!m_litColumn)
        return;
    // The column is cleared as it is read, so a second call does nothing.
    const size_t column = *std::exchange(m_litColumn, std::nullopt);
    // Stopping an action can leave a node hidden in mid-blink or scaled in mid-pulse, so
    // visibility and scale are set back as well.
    const auto rest = [](Node& node) {
        node.stopAllActions();
        node.setScale(1);
        node.setVisible(true);
    };
    for (Node* label : payLabels(column)) {
        rest(*label);
        label->setColor(kPayColor);
    }
    rest(title(column));
    title(column).setPicture(format("attRes/CT_%s_BLUE.png", kTypeCodes[column]));
    rest(ui::get(m_root, "backLight"));
    for (const auto& card : m_hand)
        rest(*card);
}

std::array<Node*, 3> AttGameShow::payLabels(size_t column) const
{
    const auto label = [&](int row) { return &ui::get(m_payTable, format("Text_point_%d_%zu", row, column + 1)); };
    return {label(1), label(2), label(3)};
}

Sprite& AttGameShow::title(size_t column) const
{
    return ui::get<Sprite>(m_payTable, format("Image_title_%zu", column + 1));
}

Vec2 AttGameShow::cardPlace(size_t index) const
{
    return ui::get(m_root, format("cardPos_%zu", index + 1)).position();
}

// Cuts short a deal, draw or highlight and puts each card where it would have ended: a card may be
// on its way, narrowed by a flip or hidden by a blink. The hand stays in m_hand, so hasHand
// remains true.
void AttGameShow::settleHand()
{
    endHighlight();
    for (size_t index = 0; index < m_hand.size(); ++index) {
        AttCardSprite& card = *m_hand[index];
        card.stopAllActions();
        card.setScale(1);
        card.setVisible(true);
        card.setPosition(cardPlace(index));
        card.updateCardType(cardType::Fixed);
    }
}

void AttGameShow::removeHandCards()
{
    // Comes first because it resets the cards through m_hand, which the loop below empties before
    // removing them.
    endHighlight();
    for (const auto& card : std::exchange(m_hand, {}))
        card.remove();
}

} // namespace att_game
