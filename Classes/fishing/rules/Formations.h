#pragma once

#include "fishing/rules/MathAide.h"

#include <functional>

namespace lkpy_game {

/// A fish waits that many ticks at that point of its trace.
struct FishStop {
    size_t index = 0;
    size_t count = 0;
};

struct FormationPlace {
    FishTrace trace;
    FishStop stop;
};

/// The ways of the fish that enter together after a scene switch, in the order of the server's list.
using Formation = std::vector<FormationPlace>;

/// A large ring around five small ones, crossing to the left.
Formation BuildSceneKind1Trace();
/// Two walls of small fish, which wait while the big ones pass between them. `randomBelow` staggers their arrival.
Formation BuildSceneKind2Trace(const std::function<int(int)>& randomBelow);
/// Two sets of rings that pass through each other.
Formation BuildSceneKind3Trace();
/// Eight columns along the diagonals.
Formation BuildSceneKind4Trace();
/// Two turning wheels, which come apart ring by ring.
Formation BuildSceneKind5Trace();

} // namespace lkpy_game
