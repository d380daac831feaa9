#pragma once

#include "engine/Actions.h"
#include "engine/Token.h"
#include "jinshayinsha/GameSrc/Animals.h"

#include <string>

// The animals' pictures and animations.
namespace jsys_game {

/// Keeps the sheets and animations in the caches for as long as the token lives.
engine::Token loadAnimalArt();

std::string stillPicture(Animal animal);
/// One loop each.
engine::Action animalAnimation(Animal animal);
engine::Action bonusAnimation();
engine::Action coinAnimation();

/// The multiplier strips draw '/' as the times sign.
std::string multiplierText(int64_t multiplier);

} // namespace jsys_game
