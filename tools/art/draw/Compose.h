#pragma once

#include "draw/Image.h"
#include "recipe/Model.h"

namespace art {

/// Paints the layers of every cell, each with its placement, motion and effects.
Image drawPicture(const Picture& picture);

} // namespace art
