/*
 * Moves a light around the ring by timers, one cell a tick. A full run passes through three
 * timers, for gathering speed, even pace and slowing down, each of which schedules the next; the
 * run after a shark needs only one. `m_stepsLeft` decides when to slow down and land, and
 * `m_position` carries over from run to run.
 */
#include "jinshayinsha/GameSrc/LightRing.h"

#include "engine/ui/Layout.h"

using namespace engine;

namespace jsys_game {
namespace {

// A light's index is its cell number, so this order has to match the ring of animals in
// `GetAnimal`.
constexpr std::array<const char*, kCells> kLightNames{
    "TopLeftBack",      "TopLeftBack1",     "TopLeftBack2",     "TopLeftBack3",       "TopBack",
    "TopRightBack1",    "TopRightBack2",    "TopRightBack3",    "TopRightBack",       "TopRightMidBack1",
    "TopMidRightBack2", "RightBack",        "BottomMidRight1",  "BottomMidRight2",    "BottomRightBack",
    "BottomRightBack3", "BottomRightBack2", "BottomRightBack1", "BottomBack",         "BottomLeftBack3",
    "BottomLeftBack2",  "BottomLeftBack1",  "BottomLeftBack",   "BottomMidLeftBack2", "BottomMidLeftBack1",
    "LeftBack",         "TopMidLeftBack2",  "TopMidLeftBack1"};

constexpr char kStartKey[] = "start_light";
constexpr char kRunningKey[] = "running_light";
constexpr char kSlowKey[] = "slow_light";
constexpr char kSecondKey[] = "two_slow_light";

constexpr int kTurns = 3;
constexpr int kTail = 3;
constexpr int kStartSteps = 15;
constexpr int kSlowSteps = 12;
constexpr float kRunningInterval = 0.05F;
constexpr float kSecondInterval = 0.04F;

/// The pace that many steps away from standing still.
constexpr float intervalAt(int steps)
{
    // 0 steps give 0.125 seconds and 12 give 0.05, the running interval, so slowing down from 12
    // steps sets in without a jump.
    return 1.0F / static_cast<float>(steps + 8);
}

} // namespace

LightRing::LightRing(Node& layout)
{
    Node& cells = ui::get(layout, "SelectBackLayer");
    for (int cell = 0; cell < kCells; ++cell)
        m_lights[cell] = &ui::get(cells, kLightNames[cell]);
    stop();
}

void LightRing::runTo(int cell, std::function<void()> landed)
{
    stop();
    m_landed = std::move(landed);
    m_heldCell = cell;
    // From cell 8 to cell 0 this makes 0 - 8 + 84 = 76 steps. The least is 57, more than gathering
    // speed and slowing down need together.
    m_stepsLeft = cell - m_position + kTurns * kCells;
    schedule(kStartKey, intervalAt(0), [this] { startLightSchedule(); });
}

void LightRing::runOnTo(int cell, std::function<void()> landed)
{
    m_landed = std::move(landed);
    // One added turn keeps the count between 1 and 55, even if the cell lies behind the light.
    m_stepsLeft = cell + kCells - m_position;
    schedule(kSecondKey, kSecondInterval, [this] { TwoSlowLightSchedule(); });
}

void LightRing::stop()
{
    unscheduleAll();
    for (Node* light : m_lights)
        light->setVisible(false);
}

void LightRing::startLightSchedule()
{
    drawTail(std::min(m_stepsMade + 1, kTail));
    // `m_stepsMade` stays at 15 once it gets there, so a later run changes to the even pace on its
    // first tick.
    if (m_stepsMade >= kStartSteps) {
        unschedule(kStartKey);
        schedule(kRunningKey, kRunningInterval, [this] { runningLightSchedule(); });
        return;
    }
    if (m_stepsMade >= kTail)
        schedule(kStartKey, intervalAt(m_stepsMade), [this] { startLightSchedule(); });
    move();
}

void LightRing::runningLightSchedule()
{
    drawTail(kTail);
    if (m_stepsLeft > kSlowSteps)
        return move();
    unschedule(kRunningKey);
    schedule(kSlowKey, kRunningInterval, [this] { slowLightSchedule(); });
}

void LightRing::slowLightSchedule()
{
    drawTail(std::clamp(m_stepsLeft, 1, kTail));
    if (m_stepsLeft == 0)
        return land();
    // The last steps keep the interval set at 3, about 0.09 seconds, while the tail shrinks to the
    // one cell landed on.
    if (m_stepsLeft >= kTail)
        schedule(kSlowKey, intervalAt(m_stepsLeft), [this] { slowLightSchedule(); });
    move();
}

void LightRing::TwoSlowLightSchedule()
{
    drawTail(1);
    // `drawTail` may just have darkened the shark's cell, so it is lit again after each drawing.
    setAutoLogoStatus(m_heldCell, true);
    if (m_stepsLeft == 0)
        return land();
    move();
}

void LightRing::move()
{
    m_position = (m_position + 1) % kCells;
    --m_stepsLeft;
    m_stepsMade = std::min(m_stepsMade + 1, kStartSteps);
}

void LightRing::land()
{
    unscheduleAll();
    // The next run sets out from the cell after the one landed on.
    move();
    // The callback is taken out before it is called, so it may start a new run that stores its
    // own.
    std::exchange(m_landed, nullptr)();
}

void LightRing::drawTail(int length) const
{
    // Covers one cell more than the longest tail, to darken the one the light has just left. At
    // position 1 with length 3, cells 1, 0 and 27 are lit and 26 goes dark.
    for (int behind = 0; behind <= kTail; ++behind)
        setAutoLogoStatus(m_position - behind, behind < length);
}

void LightRing::setAutoLogoStatus(int cell, bool lit) const
{
    m_lights[(cell + kCells) % kCells]->setVisible(lit);
}

} // namespace jsys_game
