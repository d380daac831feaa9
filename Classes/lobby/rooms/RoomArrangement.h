#pragma once

#include "engine/Node.h"

namespace lobby {

struct RoomArrangement;

/// Adds a sideways-scrolling view of the cards, in their order, to the parent.
void arrangeRooms(engine::Node& parent, const RoomArrangement& arrangement,
                  const std::vector<std::shared_ptr<engine::Node>>& cards);

} // namespace lobby
