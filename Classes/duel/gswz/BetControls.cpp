/*
 * Lets the own player choose a stake and sends it. presentButtomBtn() stores the turn, from which
 * all later amounts are worked out, and shows the four main buttons. The add button swaps these
 * for fixed amounts and a slider. Each choice hides the controls before it is sent, so a turn
 * gives one answer, and they stay hidden until the next presentButtomBtn().
 */
#include "duel/gswz/BetControls.h"

#include "DataMgrSrc/NetworkMgr.h"
#include "duel/common/DuelTable.h"

using namespace engine;
using duel::offer;

namespace gswz_game {

namespace {

// Multiples of the cell score, by button: with a cell of 10, addBtn0 to addBtn3 stand for 40, 30,
// 20 and 10.
constexpr std::array<int64_t, 4> kAddFactors{4, 3, 2, 1};

std::string addButton(size_t index)
{
    return "addBtn" + std::to_string(index);
}

} // namespace

void send(ClientSub sub, wire::ByteView payload)
{
    NetworkMgr::getInstance().sendData(Room_Game, sub, payload);
}

// Bounds the player's total for the game, then returns the part still to be paid. With 100 paid, a
// last stake of 50 and 20 added, the total of 170 gives 70; a turnMax of 160 would make that 60.
// The upper bound is tested first, so it wins should turnMin be above it.
int64_t Turn::stakeWith(int64_t added) const
{
    const int64_t total = ownTotal + lastStake + added;
    return (total > limits.turnMax ? limits.turnMax : std::max(total, limits.turnMin)) - ownTotal;
}

BetControls::BetControls(Node& root, std::function<void()> onShowHand)
    : m_bottom(ui::get(root, "buttomBg")), m_sliderPanel(ui::addLayout(root, "studioUi/slideGoldLayout.json", 2))
{
    button("addGoldBtn").onClick([this] { presentButtomAddBtn(); });
    // With no stake to follow, this button passes: it sends 0 and does not go through stakeWith(),
    // which could raise it to turnMin.
    button("followGoldBtn").onClick([this] { sendStake(m_turn.lastStake == 0 ? 0 : m_turn.stakeWith(0)); });
    // Goes past the turn's bounds on purpose of the rule: the stake is whatever lifts the own
    // total to maxScore.
    button("suoHaBtn").onClick([this, onShowHand = std::move(onShowHand)] {
        onShowHand();
        sendStake(m_turn.limits.maxScore - m_turn.ownTotal);
    });
    button("giveUpBtn").onClick([this] {
        hide();
        send(ClientSub::GiveUp);
    });
    for (size_t index = 0; index < kAddFactors.size(); ++index) {
        button(addButton(index)).onClick([this, index] {
            sendStake(m_turn.stakeWith(m_turn.limits.cellScore * kAddFactors[index]));
        });
    }
    ui::onClick(m_sliderPanel, "addGoldBtn", [this] { sendStake(m_turn.stakeWith(m_sliderAmount)); });
    ui::get<ui::Slider>(m_sliderPanel, "slideLine").onChange([this](int percent) { slideEvent(percent); });
    hide();
}

ui::Button& BetControls::button(std::string_view name) const
{
    return ui::get<ui::Button>(m_bottom, name);
}

// The turn is copied, so the callbacks keep working with these numbers even when the table's own
// change.
void BetControls::presentButtomBtn(const Turn& turn)
{
    m_turn = turn;
    m_bottom.setVisible(true);
    hideButtomAddBtn();
    button("followGoldBtn")
        .setPictures(turn.lastStake == 0 ? "studioUi/gameMain/game_bt_noAdd.png"
                                         : "studioUi/gameMain/game_bt_follow.png");
    // Adding needs more than one cell of room between the bounds, and showing the hand needs a
    // third card.
    offer(button("addGoldBtn"), turn.limits.turnMax - turn.limits.turnMin > turn.limits.cellScore);
    offer(button("followGoldBtn"), true);
    offer(button("suoHaBtn"), turn.cardsDealt > 2);
    offer(button("giveUpBtn"), true);
}

void BetControls::hide()
{
    hideButtomBtn();
    hideButtomAddBtn();
}

void BetControls::hideButtomBtn()
{
    for (const char* name : {"addGoldBtn", "followGoldBtn", "suoHaBtn", "giveUpBtn"})
        button(name).setVisible(false);
}

void BetControls::presentButtomAddBtn()
{
    hideButtomBtn();
    const Limits& limits = m_turn.limits;
    // A player who already stands at the minimum starts with one cell, anyone else with 0.
    SetBetCount(limits.turnMax - limits.turnMin, m_turn.ownTotal == limits.turnMin ? limits.cellScore : 0);
    m_sliderPanel.setVisible(true);
}

// A range smaller than one cell shrinks to the start amount. Amounts above the range are disabled:
// with a cell of 10 and a range of 25, the buttons for 40 and 30 are off.
void BetControls::SetBetCount(int64_t range, int64_t start)
{
    const int64_t cell = m_turn.limits.cellScore;
    m_range = range < cell ? start : range;
    for (size_t index = 0; index < kAddFactors.size(); ++index) {
        const int64_t amount = cell * kAddFactors[index];
        ui::setText(button(addButton(index)), "addNum", std::to_string(amount));
        offer(button(addButton(index)), amount <= m_range);
    }
    showSliderAmount(start);
}

// Also puts the slider and its bar back to 0, so the panel does not open with the position of an
// earlier turn.
void BetControls::hideButtomAddBtn()
{
    for (size_t index = 0; index < kAddFactors.size(); ++index)
        button(addButton(index)).setVisible(false);
    m_sliderPanel.setVisible(false);
    ui::get<ui::Slider>(m_sliderPanel, "slideLine").setPercent(0);
    ui::get<ui::LoadingBar>(m_sliderPanel, "proBar").setPercent(0);
}

void BetControls::slideEvent(int percent)
{
    ui::get<ui::LoadingBar>(m_sliderPanel, "proBar").setPercent(static_cast<float>(percent));
    showSliderAmount(m_range / 100 * percent + m_turn.limits.turnMin - m_turn.ownTotal);
}

void BetControls::showSliderAmount(int64_t amount)
{
    m_sliderAmount = amount;
    ui::setText(m_sliderPanel, "addNum", std::to_string(amount));
}

// `stake` is what is added now, not the new total. It travels as one 64-bit number at the start of
// an 8-byte payload.
void BetControls::sendStake(int64_t stake)
{
    hide();
    send(ClientSub::AddScore, wire::Writer(8).i64(0, stake));
}

} // namespace gswz_game
