#pragma once

#include "engine/Node.h"
#include "engine/ui/LayoutSpec.h"

namespace engine::ui {

/// A kind of node that a layout can name. Only the layout loader uses it.
struct LayoutType {
    std::string_view name;
    /// Makes the node and applies the keys that are this type's own, `size` and `color` among them.
    std::shared_ptr<Node> (*make)(const LayoutSpec& spec);
    /// Those keys, each with a space on both sides.
    std::string keys;
};

/// Null when there is none of that name.
const LayoutType* findLayoutType(std::string_view name);

} // namespace engine::ui
