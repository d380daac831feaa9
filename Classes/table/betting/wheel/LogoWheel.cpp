/*
 * Places the logos and lights, then moves the light in three timed stages: a slow start, an even
 * run and a braking end. Each stage draws the light, then either takes a `step` or hands over to
 * the next stage. `m_position` wraps from 16 to 1 while `m_steps` counts on, and reaching
 * `m_finalStep` ends the run. `stopLight` then shows the result and calls back.
 */
#include "table/betting/wheel/LogoWheel.h"

#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace table::wheel {
namespace {

constexpr int kTagLogos = 1000;
constexpr int kTagsPerLight = 1000;
constexpr float kLitScale = 1.2F;
constexpr float kPulseSeconds = 0.4F;
/// The head, the two trails, and the position that they have just left.
constexpr int kLightLength = 4;

constexpr int kFirstPosition = 3;
constexpr int kLastSlowStart = 7;
constexpr int kTurns = 4;
constexpr float kStartInterval = 0.125F;
constexpr float kRunningInterval = 0.05F;
constexpr float kFirstSlowDelay = 1.0F / 9;
constexpr float kGentleBrake = 0.015F;
constexpr float kHardBrake = 0.08F;
constexpr int kHardBrakeSteps = 7;

constexpr char kStartKey[] = "start_light";
constexpr char kRunningKey[] = "running_light";

} // namespace

LogoWheel::LogoWheel(Node& root, std::function<void()> stopped)
    : m_panel(ui::get(root, "tableBg")), m_stopped(std::move(stopped))
{
    for (int position = 1; position <= kPositions; ++position) {
        Lamp& lamp = m_lamps[position - 1];
        Place place{.position = ui::get(m_panel, format("logoLightImg%d", position)).position(),
                    .z = 1,
                    .tag = kTagLogos + position};
        lamp.logo = &m_panel.addAt<Sprite>(place, format("studioUi/icon/icon%d.png", logoAt(position)));
        place.z = 2;
        for (size_t light = 0; light < lamp.lights.size(); ++light) {
            // The tag grows with each light: position 3 has its logo at 1003 and its lights at
            // 2003, 3003 and 4003.
            place.tag += kTagsPerLight;
            lamp.lights[light] = &m_panel.addAt<Sprite>(place, format("studioUi/light%zu.png", light));
        }
    }
    reset();
}

void LogoWheel::reset()
{
    unscheduleAll();
    for (int position = 1; position <= kPositions; ++position) {
        // A logo from the last run may still be pulsing. The action has to end before the scale is
        // set back.
        m_lamps[position - 1].logo->stopAllActions();
        setAutoLogoStatus(position, LightStatus::Dark);
    }
    // Both start equal, so `m_steps` and `m_position` always agree modulo 16. The end of the run
    // relies on that.
    m_position = m_steps = kFirstPosition;
    m_running = false;
    showResult(false);
}

void LogoWheel::runTo(int position)
{
    reset();
    // Position 5 gives 5 + 64 = 69. Counting from 3, the light takes 66 steps and stands on 5 when
    // it gets there.
    m_finalStep = position + kTurns * kPositions;
    m_running = true;
    // The pictures can be set before the run because `reset` has hidden them.
    ui::get<Sprite>(m_panel, "autoImg").setPicture(format("studioUi/Settlement/auto%d.png", logoAt(position)));
    ui::get<Sprite>(m_panel, "autoName").setPicture(format("studioUi/Settlement/name%d.png", logoAt(position)));
    schedule(kStartKey, kStartInterval, [this] { startLightSchedule(); });
}

// Steps from 3 to 7, then hands over without a step, so the next stage draws 7 once more.
void LogoWheel::startLightSchedule()
{
    setAutoLogoStatus(m_position);
    if (m_position < kLastSlowStart)
        return step();
    unschedule(kStartKey);
    schedule(kRunningKey, kRunningInterval, [this] { runningLightSchedule(); });
}

void LogoWheel::runningLightSchedule()
{
    setAutoLogoStatus(m_position);
    // For target 5 the run ends at step 53, a full turn before 69. The test for position 16
    // matters only for target 16, where braking starts one step later, at position 1.
    if (m_position == kPositions || m_steps < m_finalStep - kPositions)
        return step();
    unschedule(kRunningKey);
    slowStepAfter(kFirstSlowDelay);
}

void LogoWheel::endMoveLight(float delay)
{
    setAutoLogoStatus(m_position);
    if (m_steps == m_finalStep)
        return stopLight();
    step();
    // The delay adds up from step to step. For target 5 it grows eight times by 0.015 and eight
    // times by 0.08, from 0.11 to about 0.87 seconds.
    slowStepAfter(delay + (m_finalStep - m_steps > kHardBrakeSteps ? kGentleBrake : kHardBrake));
}

void LogoWheel::slowStepAfter(float delay)
{
    after(delay, [this, delay] { endMoveLight(delay); });
}

void LogoWheel::step()
{
    ++m_steps;
    m_position = m_position % kPositions + 1;
}

void LogoWheel::stopLight()
{
    // Cleared before `m_stopped` is called, so that the callback finds the run finished.
    m_running = false;
    setEndAutoLogoStatus(m_position);
    m_lamps[m_position - 1].logo->runAction(
        act::forever(act::sequence(act::scaleTo(kPulseSeconds, kLitScale), act::scaleTo(kPulseSeconds, 1))));
    showResult(true);
    m_stopped();
}

void LogoWheel::setAutoLogoStatus(int position, LightStatus status) const
{
    // Callers pass positions down to -2. With the head on 1, the trails fall on 16 and 15, and 14
    // goes dark.
    const Lamp& lamp = m_lamps[(position - 1 + kPositions) % kPositions];
    lamp.logo->setScale(status == LightStatus::Head ? kLitScale : 1);
    // `Dark` is 3 and matches none of the three lights, so it hides them all.
    for (size_t light = 0; light < lamp.lights.size(); ++light)
        lamp.lights[light]->setVisible(static_cast<LightStatus>(light) == status);
}

void LogoWheel::setAutoLogoStatus(int position) const
{
    for (int behind = 0; behind < kLightLength; ++behind)
        setAutoLogoStatus(position - behind, static_cast<LightStatus>(behind));
}

void LogoWheel::setEndAutoLogoStatus(int position) const
{
    // Unlike a moving light, a resting one keeps its head and loses both trails at once.
    for (int behind = 0; behind < kLightLength; ++behind)
        setAutoLogoStatus(position - behind, behind == 0 ? LightStatus::Head : LightStatus::Dark);
}

void LogoWheel::showResult(bool shown) const
{
    for (const char* name : {"resultBg", "autoImg", "autoName"})
        ui::get(m_panel, name).setVisible(shown);
}

} // namespace table::wheel
