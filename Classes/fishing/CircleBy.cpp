/*
 * Sets a node's position on a circle from a phase kept inside the step, so each run begins at the
 * given phase.
 */
#include "fishing/CircleBy.h"

#include "engine/Clock.h"
#include "engine/Node.h"

using namespace engine;

Action CircleBy::create(float seconds, Vec2 centre, float radius, float direction, float phase, float speed)
{
    // At 60 frames a second a turn takes 18 steps of 20 degrees.
    constexpr float kAngularStep = 2 * kPi / (0.3f * kFramesPerSecond);
    constexpr float kCountPerStep = 0.1f;
    constexpr float kCountLimit = 360;
    const auto start = [=](Action::Run& run) -> Action::Step {
        return [=, &node = run.node, phase = phase, count = phase * kCountPerStep](double, bool) mutable {
            const float angle = kAngularStep * phase;
            node.setPosition(centre + Vec2(std::sin(angle), std::cos(angle)) * radius);
            count += direction * kCountPerStep;
            phase += direction * speed;
            // count moves by 0.1 a step whatever the speed, so from phase 0 this takes about 3600
            // steps.
            if (std::abs(count) >= kCountLimit)
                count = phase = std::copysign(1.f, count);
        };
    };
    return {seconds, start};
}
