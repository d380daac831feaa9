#pragma once

#include <memory>

#include <SDL_surface.h>

#include "engine/Image.h"

namespace engine {

struct FreeSdlSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, FreeSdlSurface>;

/// Nothing for a null or empty surface.
std::optional<Image> imageOf(SdlSurface surface);

} // namespace engine
