/*
 * Runs the prize wheel as a state machine: a countdown, a ready wheel, the spin, the stopped wheel
 * with its prize, and the countdown again once the result is closed. `SetWorkState` makes the
 * changes of state, sets the widgets to match and starts the tick that a state needs. `Move` takes
 * that tick for the countdown and the spin alike, and both count in `m_counter`. The slot is drawn
 * by `PrizeService` when a countdown starts, so the spin merely runs until it reaches it.
 */
#include "RivOrIdi/GameSceneUI/PrizeLayer.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "core/SceneMgr.h"
#include "engine/Caches.h"
#include "engine/Random.h"
#include "engine/ui/Ui.h"

namespace ddz_game {
namespace {

namespace ui = engine::ui;

// An entry's index in `kRing` is the slot number that the service draws and that is claimed, so a
// changed order shows another prize for the same draw. The widget numbers do not follow it: slot 4
// is `Prize6`.
struct Slot {
    const char* widget;
    /// Of the lit and the dark picture.
    const char* stem;
    const char* prizePicture;
};

/// In the order of the ring.
constexpr std::array<Slot, PrizeService::kSlots> kRing{{
    {"Prize1", "prize/hong", "prize/hong-jiang.png"},
    {"Prize2", "prize/1000", "prize/1000-jiang.png"},
    {"Prize3", "prize/5000", "prize/5000-jiang.png"},
    {"Prize4", "prize/300", "prize/300-jiang.png"},
    {"Prize6", "prize/lan", "prize/lan-jiang.png"},
    {"Prize10", "prize/800", "prize/800-jiang.png"},
    {"Prize9", "prize/huang", "prize/huang-jiang.png"},
    {"Prize8", "prize/500", "prize/500-jiang.png"},
    {"Prize7", "prize/jiu", "prize/jiu-wei-qian-hao-jiang.png"},
    {"Prize5", "prize/10000", "prize/10000-jiang.png"},
}};

constexpr int kCountdownSeconds = 30;
// A slot takes two steps, so a round of ten takes 20. The random target is the earliest point to
// stop, and the wheel then runs on to the drawn slot.
constexpr int kFewestSteps = 30;
constexpr int kMostSteps = 129;
constexpr float kStepSeconds = 0.025f;
constexpr float kLongestWaitSeconds = 70;
constexpr char kMoveKey[] = "Move";

void giveUpWaiting()
{
    const HallDataMgr& hall = HallDataMgr::getInstance();
    SceneMgr::getInstance().transitionScene("PLAZA_SCENE_200");
    GameDataMgr::getInstance().leaveRoom(hall.table, hall.chair, true);
}

} // namespace

void PrizeLayer::init()
{
    engine::Node& root = ui::addLayout(*this, "game//Lottery.csb");
    for (size_t slot = 0; slot < kRing.size(); ++slot)
        m_slots[slot] = &ui::get<engine::Sprite>(root, kRing[slot].widget);
    m_digits = &ui::get<engine::AtlasLabel>(root, "Panel_1/score_atlas");
    m_resultPanel = &ui::get(root, "Panel_3");
    m_startButton = &ui::onClick(root, "Start_btn", [this] {
        // The button stays active during the spin and after it, so this check is what keeps a
        // second click from starting the spin over.
        if (m_workState == WorkState::Ready)
            SetWorkState(WorkState::Spinning);
    });
    ui::onClick(root, "Back_btn", [this] { removeFromParent(); });
    ui::onClick(root, "Close", [this] { closeResult(); });

    // Comes after the lookups above, because it uses the digits, the button, the panel and the
    // slots.
    SetWorkState(WorkState::Countdown);
    scheduleOnce("Temp", kLongestWaitSeconds, giveUpWaiting);
}

void PrizeLayer::SetWorkState(WorkState state)
{
    m_workState = state;
    m_startButton->setActive(state != WorkState::Countdown);
    m_digits->setVisible(state == WorkState::Countdown);
    m_resultPanel->setVisible(state == WorkState::Stopped);
    // Drops the tick of the state being left. `Ready` and `Stopped` start none, so the wheel then
    // rests until a click.
    unschedule(kMoveKey);

    switch (state) {
    case WorkState::Countdown:
        m_counter = kCountdownSeconds;
        Disnumber(m_counter);
        // Darkens the slot where the last spin stopped; `m_currentSlot` keeps it until `Ready`
        // goes back to 0.
        lightSlot(false);
        setTickTime(1);
        PrizeService::getInstance().GetPrize();
        break;
    case WorkState::Ready:
        // The table that the player has just left takes these frames with it.
        engine::frames().addSheet("game/prize/Prize.plist");
        m_currentSlot = 0;
        lightSlot(true);
        break;
    case WorkState::Spinning:
        m_spinTarget = engine::random().between(kFewestSteps, kMostSteps);
        m_counter = 0;
        setTickTime(kStepSeconds);
        break;
    case WorkState::Stopped:
        lightSlot(true);
        ui::get<engine::Sprite>(*m_resultPanel, "Sprite_16").setPicture(kRing[m_currentSlot].prizePicture);
        // `stepWheel` stops only on the drawn slot, so the slot claimed here is the one that was
        // drawn.
        PrizeService::getInstance().UpdataLoadInfo(m_currentSlot);
        break;
    }
}

void PrizeLayer::setTickTime(float seconds)
{
    schedule(kMoveKey, seconds, [this] { Move(); });
}

void PrizeLayer::Move()
{
    if (m_workState == WorkState::Spinning)
        stepWheel();
    else if (--m_counter < 0)
        SetWorkState(WorkState::Ready);
    else
        Disnumber(m_counter);
}

void PrizeLayer::Disnumber(int seconds)
{
    m_digits->setText(std::to_string(seconds));
}

/// Each slot is lit for one step and dark for the next.
void PrizeLayer::stepWheel()
{
    // The step counts before the test. With a target of 30 and slot 3 drawn, step 31 finds the
    // wheel on slot 5, so it runs on and stops at step 47, when slot 3 comes round again.
    const bool lights = m_counter++ % 2 == 0;
    if (m_counter > m_spinTarget && m_currentSlot == PrizeService::getInstance().drawnSlot())
        return SetWorkState(WorkState::Stopped);
    lightSlot(lights);
    if (!lights)
        m_currentSlot = (m_currentSlot + 1) % PrizeService::kSlots;
}

void PrizeLayer::lightSlot(bool lit)
{
    m_slots[m_currentSlot]->setPicture(kRing[m_currentSlot].stem + std::string(lit ? ".png" : "-an.png"));
}

void PrizeLayer::closeResult()
{
    HallDataMgr& hall = HallDataMgr::getInstance();
    // The claim blocks and was made on entering `Stopped`, so its answer is already there.
    if (!hall.prizeGranted)
        hall.AddpopLayer("提示", "领取失败，网络出错！请稍后在进行抽奖！！！", ModeType::Message);
    SetWorkState(WorkState::Countdown);
}

} // namespace ddz_game
