#pragma once

#include "draw/Canvas.h"

namespace art {

/// Draws a named symbol in the largest square of the box, with its edges moved out by `grow` pixels.
void drawIcon(Canvas& canvas, const std::string& name, const Box& box, const Paint& paint, double grow = 0);

} // namespace art
