#pragma once

#include "engine/Actions.h"

/// An action that moves a node round a circle, by a fixed angle each frame: at speed 1 it is once round in 0.3 s.
struct CircleBy {
    /// `direction` is 1 for clockwise or -1; `phase` is where it starts, in steps from the top.
    static engine::Action create(float seconds, engine::Vec2 centre, float radius, float direction, float phase,
                                 float speed);
};
