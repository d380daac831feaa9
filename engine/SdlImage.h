#pragma once

#include <functional>

#include "engine/Image.h"

struct SDL_Surface;

namespace engine {

/// The pixels of the surface that the function makes; nothing for a null or empty one. Threads take turns, because
/// SDL's surfaces share their format records.
std::optional<Image> imageOf(const std::function<SDL_Surface*()>& makeSurface);

} // namespace engine
