#pragma once

#include "draw/Args.h"
#include "draw/Box.h"

#include <optional>

namespace art {

/// How a layer is placed and coloured once its parameters, state and motions are taken together.
struct Pose {
    Point shift;
    Point scale{1, 1};
    double rotation = 0;
    double opacity = 1;
    double hue = 0;
    double saturation = 1;
    double brightness = 1;
    /// How far the tail swings, in pixels.
    double wiggle = 0;
    /// Where a streak of light crosses it, from 0 to 1.
    std::optional<double> shine;

    bool recolors() const { return hue != 0 || saturation != 1 || brightness != 1; }
};

Pose poseOf(const Args& args, const Box& box);

} // namespace art
