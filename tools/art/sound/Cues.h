#pragma once

#include "recipe/Model.h"

namespace art {

/// The WAV file for the values `cue`, `pitch` and `volume` of a sound statement.
std::string synthesize(const Values& values);

} // namespace art
