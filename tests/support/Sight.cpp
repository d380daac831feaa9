/*
 * Works out what of the node tree a player can see, and how nodes are named in paths and messages.
 * shownBelow flattens the tree into drawing order, which lets callers find the topmost node by
 * reading from the back. boxInSight then narrows a single node's world box by the clipping areas
 * above it and by the screen. Nothing is stored here; each call reads the nodes as they are at
 * that moment.
 */
#include "tests/support/Sight.h"

#include "engine/Director.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"

namespace support {

using namespace engine;

namespace {

void collectShown(Node& node, std::vector<Node*>& shown)
{
    // A hidden node takes its whole subtree with it, whatever the children's own flags say.
    if (!node.isVisible())
        return;
    const auto& children = node.children();
    auto child = children.begin();
    // Children below zero are drawn behind their parent, so they go first. The loop stops at the
    // first child from zero up and thus relies on children sorted by z order: -1, 0, 2 gives the
    // -1 child, the parent, then the other two.
    for (; child != children.end() && (*child)->zOrder() < 0; ++child)
        collectShown(**child, shown);
    shown.push_back(&node);
    for (; child != children.end(); ++child)
        collectShown(**child, shown);
}

} // namespace

std::vector<Node*> shownBelow(Node* root)
{
    std::vector<Node*> shown;
    if (root)
        collectShown(*root, shown);
    return shown;
}

std::optional<Rect> boxInSight(const Node& node)
{
    Rect box = node.worldBox();
    const auto confine = [&box](const Rect& area) {
        if (!box.intersects(area))
            return false;
        // A box without area, such as that of a plain container, is kept uncut if it touches the
        // area. A box that had area and is cut down to none counts as out of sight.
        const bool hadArea = !box.size().empty();
        if (hadArea)
            box = box.intersection(area);
        return !hadArea || !box.size().empty();
    };
    for (const Node* above = node.parent(); above; above = above->parent()) {
        const auto* clip = dynamic_cast<const ClipRect*>(above);
        if (clip && clip->isClipping() && !confine(clip->toWorld().apply(clip->region())))
            return std::nullopt;
    }
    return confine(director().visibleRect()) ? std::optional(box) : std::nullopt;
}

std::optional<std::string> spillOf(const Node& node, const Rect& box)
{
    // Half a unit of tolerance, so that a text ending at 100.4 in a box ending at 100 is no fault.
    constexpr float kRounding = 0.5F;
    const Rect shown = node.worldBox();
    const Rect screen = director().visibleRect();
    const auto spans = [](const Rect& area) { return format("%.0f to %.0f", area.x, area.maxX()); };
    // The box is compared sideways only; height matters just for the screen below.
    if (shown.x < box.x - kRounding || shown.maxX() > box.maxX() + kRounding)
        return format("\"%s\" spans %s, its box %s", ownText(node).c_str(), spans(shown).c_str(), spans(box).c_str());
    if (shown.x < screen.x - kRounding || shown.maxX() > screen.maxX() + kRounding || shown.y < screen.y - kRounding ||
        shown.maxY() > screen.maxY() + kRounding)
        return format("\"%s\" leaves the screen", ownText(node).c_str());
    return std::nullopt;
}

std::string ownText(const Node& node)
{
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->text();
    if (const auto* digits = dynamic_cast<const AtlasLabel*>(&node))
        return digits->text();
    const auto* widget = dynamic_cast<const ui::Widget*>(&node);
    return widget ? widget->shownText() : std::string();
}

std::string ownPicture(const Node& node)
{
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        return sprite->pictureName();
    const auto* button = dynamic_cast<const ui::Button*>(&node);
    return button ? button->pictureName() : std::string();
}

std::string describeNode(const Node& node)
{
    const Vec2 middle = node.worldBox().center();
    return format("\"%s\" (tag %d) at %.0f, %.0f", node.name().c_str(), node.tag(), middle.x, middle.y);
}

bool matchesPath(const Node& node, std::string_view path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return node.name() == path;
    if (node.name() != path.substr(slash + 1))
        return false;
    // Any ancestor may match the earlier part, not just the parent: "bg/exitBtn" also finds
    // exitBtn inside a panel inside bg. Each is tried in turn, so a nearer one that fails does not
    // rule out one further up.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (matchesPath(*above, path.substr(0, slash)))
            return true;
    }
    return false;
}

} // namespace support
