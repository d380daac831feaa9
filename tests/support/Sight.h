#pragma once

#include "engine/Node.h"

#include <optional>

// What a player can see of a node.

namespace support {

/// The root and all below it that are not hidden, in drawing order. None for a null root.
std::vector<engine::Node*> shownBelow(engine::Node* root);
/// The part of a node's box that is on the screen and not clipped away; nothing when there is none.
std::optional<engine::Rect> boxInSight(const engine::Node& node);
/// The text and the picture that the node itself draws; empty when it has none.
std::string ownText(const engine::Node& node);
std::string ownPicture(const engine::Node& node);
/// Its name, tag and place, for a failure message.
std::string describeNode(const engine::Node& node);
/// How the node reaches past the sides of the box or off the screen; nothing when it keeps within both.
std::optional<std::string> spillOf(const engine::Node& node, const engine::Rect& box);
/// Whether the node has the path's last name, below nodes with the earlier ones.
bool matchesPath(const engine::Node& node, std::string_view path);

} // namespace support
