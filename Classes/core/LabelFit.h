#pragma once

#include "engine/Label.h"

// Ways to keep a label within a width.

/// Scales a label of any kind down to that width when it is wider, and otherwise leaves it alone.
void Labellengthdeal(engine::Node& label, float maxWidth);

/// Cuts a label that is wider and puts a ".." label with that tag behind it in its parent; undoes both when it fits.
void Labellengthaddpoint(engine::Label& label, float maxWidth, int tailTag = 1000);

/// How far `fitLabelInto` keeps a label from the sides of its room.
constexpr float kFitMargin = 3;

/// Shows a label of any kind at its own scale, or smaller where that would take it past a side of `room` (a box of the
/// world), so that the widest amount keeps to its chip, frame or the screen.
void fitLabelInto(engine::Node& label, const engine::Rect& room, float ownScale = 1);
