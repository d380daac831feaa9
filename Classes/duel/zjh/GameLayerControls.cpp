/*
 * Turns the player's taps into stakes, looks, comparisons and folds, and runs the turn clock over
 * the seats. uiLayerinit wires the buttons, and presentButtomBtn later picks those that the stakes
 * on the table allow. Sending a stake, a fold or an opponent hides the controls first, so a second
 * tap finds no button. A comparison sends its stake before its opponent, who is either picked at
 * once or tapped among the marked seats. When the own clock runs out, the hand is given up.
 */
#include "DataMgrSrc/NetworkMgr.h"
#include "duel/zjh/GameLayer.h"
#include "engine/Log.h"
#include "table/GameClockNode.h"

using namespace engine;
using namespace duel;

namespace zjh_game {

namespace {

constexpr int kTurnSeconds = 30;
constexpr std::array<int64_t, 3> kAddFactors{1, 2, 5};
/// May compare from its first turn on. No message names another.
constexpr Chair kDesignatedChair = 0;

void send(ClientSub sub, wire::ByteView payload = {})
{
    NetworkMgr::getInstance().sendData(Room_Game, sub, payload);
}

std::string addButton(size_t index)
{
    return "addBtn" + std::to_string(index);
}

bool isSlidIn(const Node& panel)
{
    // One unit of slack absorbs rounding in the slide: a panel 200 wide counts as in from x = 99.
    return panel.position().x >= panel.size().width / 2 - 1;
}

} // namespace

void GameLayer::uiLayerinit()
{
    button("addGoldBtn").onClick([this] { presentButtomAddBtn(); });
    button("followGoldBtn").onClick([this] { sendStake(baseStake(), false); });
    button("checkBtn").onClick([this] { look(); });
    button("compareBtn").onClick([this] { compare(); });
    button("giveUpBtn").onClick([this] { sendGiveUp(); });
    for (size_t index = 0; index < kAddFactors.size(); ++index) {
        // The amount is worked out at the tap, not here, because the cell score and the current
        // times change with the play.
        button(addButton(index)).onClick([this, index] {
            sendStake(m_game.lCellScore * kAddFactors[index] + baseStake(), false);
        });
    }
    hideControls();

    button("typeBtn").onClick([this] { slideCardTypes(); });
    const auto closeCardTypes = [this](const Touch& touch) {
        if (const Node& types = ui::get(root(), "cardType"); isSlidIn(types) && !types.hitTest(touch.location))
            slideCardTypes();
        return false;
    };
    addAt({.z = 2}).setTouchListener({.began = closeCardTypes});
}

void GameLayer::slideCardTypes()
{
    Node& types = ui::get(root(), "cardType");
    // The move is relative, so a second one started halfway would leave the panel off both of its
    // resting places. A tap during the slide is therefore ignored.
    if (types.actionCount() == 0)
        types.runAction(act::moveBy(0.5F, {isSlidIn(types) ? -types.size().width : types.size().width, 0}));
}

void GameLayer::presentButtomBtn()
{
    const int64_t cell = m_game.lCellScore;
    const int64_t ownBet = m_stakes[ownChair()];
    const bool looked = m_looked[ownChair()];
    // True while nobody has added to the antes: three players at a cell of 10 have 30 on the
    // table. The first stake then has to be a raise or a comparison.
    const bool onlyAntes = totalStakes() == std::ranges::count(m_playing, true) * cell;
    // What the player may still put in has to cover several top stakes. With a limit of 1000, 700
    // already in and a top stake of 50, 300 is left: enough unseen (250), but a player who has
    // looked (350) must compare.
    const bool mustCompare = m_game.scoreLimit - ownBet < (looked ? 7 : 5) * m_game.maxStake;
    offer(button("followGoldBtn"), !mustCompare && !onlyAntes);
    offer(button("addGoldBtn"), !mustCompare && baseStake() < m_game.maxStake);
    offer(button("compareBtn"), mustCompare || ownChair() == kDesignatedChair || ownBet >= 2 * cell);
    offer(button("checkBtn"), !looked);
    offer(button("giveUpBtn"), true);
}

void GameLayer::hideButtomBtn()
{
    for (const char* name : {"addGoldBtn", "followGoldBtn", "checkBtn", "compareBtn", "giveUpBtn"})
        button(name).setVisible(false);
}

void GameLayer::presentButtomAddBtn()
{
    hideButtomBtn();
    ui::get(root(), "buttomBg").setVisible(true);
    for (size_t index = 0; index < kAddFactors.size(); ++index)
        offer(button(addButton(index)), baseStake() * kAddFactors[index] <= m_game.maxStake);
}

void GameLayer::hideButtomAddBtn()
{
    ui::get(root(), "buttomBg").setVisible(false);
}

void GameLayer::showAddAmounts()
{
    // These are the raises before any doubling: a cell of 10 gives 10, 20 and 50.
    for (size_t index = 0; index < kAddFactors.size(); ++index)
        ui::setText(button(addButton(index)), "addNum", std::to_string(m_game.lCellScore * kAddFactors[index]));
}

void GameLayer::hideControls()
{
    hideButtomBtn();
    hideButtomAddBtn();
    hideChoiceMarks();
}

void GameLayer::hideChoiceMarks()
{
    for (const Seat& seat : seats())
        seat.part("arrowImg").setVisible(false);
}

int64_t GameLayer::sendStake(int64_t amount, bool forComparison)
{
    hideControls();
    // Callers pass the undoubled amount. With a cell of 10 and times of 3, following costs 30
    // unseen and 60 after a look; a comparison passes 60 and so costs 120 after a look.
    const int64_t stake = m_looked[ownChair()] ? 2 * amount : amount;
    logInfo("Follow Score " + std::to_string(stake) + ",CurrentTimes " + std::to_string(m_game.currentTimes) +
            " lCellScore " + std::to_string(m_game.lCellScore));
    send(ClientSub::AddScore, wire::Writer(10).i64(0, stake).u16(8, forComparison ? 1 : 0));
    return stake;
}

void GameLayer::look()
{
    // Set without waiting for the server, so that a stake sent right after the look is already
    // doubled.
    m_looked[ownChair()] = true;
    offer(button("checkBtn"), false);
    send(ClientSub::LookCard);
}

void GameLayer::compare()
{
    m_bIsCompare = true;
    const int64_t stake = sendStake(2 * baseStake(), true);

    // The nearest below the own chair first.
    std::vector<Chair> opponents;
    // Adding kChairs before the remainder keeps the sum from going below zero. From chair 1 of
    // five the order is 0, 4, 3, 2.
    for (Chair steps = 1; steps < kChairs; ++steps) {
        if (const auto chair = static_cast<Chair>((ownChair() + kChairs - steps) % kChairs); m_playing[chair])
            opponents.push_back(chair);
    }
    const bool opensTheGame = ownChair() == kDesignatedChair && m_stakes[ownChair()] - stake == m_game.lCellScore;
    if (opponents.size() == 1 || (opensTheGame && !opponents.empty())) {
        sendCompare(opponents.front());
        return;
    }
    // The marks come last because sendStake has hidden them along with the other controls. The tap
    // on one arrives in userInfoEvent.
    for (const Chair chair : opponents)
        seatOf(chair).part("arrowImg").setVisible(true);
}

void GameLayer::userInfoEvent(const Seat& seat)
{
    // A visible mark means that compare() waits for an opponent; otherwise the tap keeps its usual
    // meaning.
    if (seat.part("arrowImg").isVisible())
        sendCompare(chairOf(seat));
    else
        DuelTable::userInfoEvent(seat);
}

void GameLayer::sendCompare(Chair opponent)
{
    hideControls();
    send(ClientSub::CompareCard, wire::Writer(2).u16(0, opponent));
}

void GameLayer::sendGiveUp()
{
    hideControls();
    send(ClientSub::GiveUp);
}

void GameLayer::openScondCountByChairId(Chair chair)
{
    // Must come before m_clock changes, or the previous seat's clock would stay on the screen.
    closeScondCount();
    if (chair == kNoChair)
        return;
    m_clock = &seatOf(chair).part("countBg");
    m_clock->setVisible(true);
    secondSchedule(kTurnSeconds);
    m_countdown.start(kTurnSeconds, [this, chair] {
        closeScondCount();
        // Another player's expired clock just disappears; this client folds for its own chair
        // alone, and only while that chair is still in the game.
        if (chair == ownChair() && m_gameRunning && m_playing[chair])
            sendGiveUp();
    });
}

void GameLayer::secondSchedule(int left)
{
    ui::get<AtlasLabel>(*m_clock, "countNum").setText(std::to_string(left));
}

void GameLayer::closeScondCount()
{
    m_countdown.stop();
    // Null until the first turn has been shown.
    if (m_clock)
        m_clock->setVisible(false);
}

} // namespace zjh_game
