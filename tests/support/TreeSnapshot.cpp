/*
 * Turns the running scene into text by walking its tree, each parent before its children and one
 * space further left. append writes what all nodes share and leaves the part that depends on the
 * type to contentOf. Without a running scene the text is empty.
 */
#include "tests/support/TreeSnapshot.h"

#include "engine/Director.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"

namespace support {
namespace {

using namespace engine;

std::string describe(const Rect& rect)
{
    // One decimal hides tiny shifts: 10.01 and 10.04 both read 10.0.
    return format(" (%.1f, %.1f, %.1f, %.1f)", rect.x, rect.y, rect.width, rect.height);
}

// The first type that matches decides; a node of none of these types adds nothing.
std::string contentOf(const Node& node)
{
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->text();
    if (const auto* digits = dynamic_cast<const AtlasLabel*>(&node))
        return digits->text() + " " + digits->pictureName();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        return sprite->pictureName() + describe(sprite->frame().rect) + (sprite->isGrey() ? " grey" : "");
    const auto* widget = dynamic_cast<const ui::Widget*>(&node);
    if (!widget)
        return {};
    const auto* button = dynamic_cast<const ui::Button*>(widget);
    return widget->shownText() + (button ? " " + button->pictureName() : "") + (widget->takesTouches() ? " live" : "");
}

void append(const Node& node, size_t depth, std::string& lines)
{
    // Skips the whole branch, so a visible child of a hidden node is not listed either.
    if (!node.isVisible())
        return;
    const Color tint = node.color();
    lines += std::string(depth, ' ') + node.name() + describe(node.boundingBox()) +
             format(" #%02x%02x%02x%02x actions:%zu ", tint.r, tint.g, tint.b, node.opacity(), node.actionCount()) +
             contentOf(node) + '\n';
    for (const auto& child : node.children())
        append(*child, depth + 1, lines);
}

} // namespace

std::string snapshotScene()
{
    std::string lines;
    if (const Scene* scene = director().runningScene())
        append(*scene, 0, lines);
    return lines;
}

} // namespace support
