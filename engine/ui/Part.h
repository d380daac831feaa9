#pragma once

#include "engine/Node.h"

namespace engine::ui {

/// Stretches a node that a widget is drawn from over the whole widget.
inline Node& spread(Node& part, const Node& widget)
{
    part.setSize(widget.size());
    part.setPosition(widget.size().center());
    return part;
}

} // namespace engine::ui
