/*
 * Turns a layout's description into a tree of nodes and finds nodes in it by path. `Builder` makes
 * each node from its type, applies the shared keys and the geometry, and only then goes into the
 * children, because they are placed by their parent's size. Mistakes such as an unknown key or
 * anchor are reported and building goes on.
 */
#include "engine/ui/Layout.h"

#include "engine/Caches.h"
#include "engine/Log.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/ListView.h"

namespace engine::ui {
namespace {

/// Stops templates that contain themselves from filling the memory.
constexpr int kMaxNodes = 10'000;
// The spaces at both ends matter: `checkKeys` looks for a key with a space on each side, so that
// "scal" does not pass as part of "scale". The `keys` of a type need the same form.
constexpr std::string_view kCommonKeys = " at size anchor name tag z visible opacity color rotation scale children"
                                         " repeat each from step columns use vars templates sheets timeline ";

const std::map<std::string, Vec2> kAnchors{
    {"center", kAnchorCenter}, {"left", kAnchorLeft},
    {"right", kAnchorRight},   {"top", kAnchorTop},
    {"bottom", kAnchorBottom}, {"top-left", kAnchorTopLeft},
    {"top-right", {1, 1}},     {"bottom-left", kAnchorBottomLeft},
    {"bottom-right", {1, 0}},
};

const LayoutType& typeOf(const LayoutSpec& spec)
{
    // The first key that names a type decides. Without one it is a "node", a type that must
    // therefore be registered.
    for (const std::string& key : spec.keys()) {
        if (const LayoutType* type = findLayoutType(key))
            return *type;
    }
    return *findLayoutType("node");
}

void checkKeys(const LayoutSpec& spec, const LayoutType& type, const std::string& name)
{
    for (const std::string& key : spec.keys()) {
        const std::string word = ' ' + key + ' ';
        if (!findLayoutType(key) && kCommonKeys.find(word) == std::string::npos &&
            type.keys.find(word) == std::string::npos)
            spec.complain("the " + std::string(type.name) + " \"" + name + "\" cannot have the key \"" + key + '"');
    }
}

Vec2 anchorOf(const LayoutSpec& spec, Vec2 fallback)
{
    // Takes a name or a point; a missing or unknown one gives the fallback.
    const Json anchor = spec["anchor"];
    if (!anchor.isString())
        return anchor ? spec.point(anchor) : fallback;
    if (const auto named = kAnchors.find(spec.text(anchor)); named != kAnchors.end())
        return named->second;
    spec.complain("no anchor " + spec.text(anchor));
    return fallback;
}

/// How far "step" moves this copy of a repeated node.
Vec2 stepOf(const LayoutSpec& spec)
{
    const Vec2 step = spec.point(spec["step"]);
    // With columns the copies fill rows: for 3 columns and a step of (100, -80), copy 4 moves by
    // (100, -80). Without columns it moves by (400, -320).
    if (const int columns = spec.integer(spec["columns"]); columns > 0)
        return {step.x * static_cast<float>(spec.copy() % columns), step.y * static_cast<float>(spec.copy() / columns)};
    return step * static_cast<float>(spec.copy());
}

void applyGeometry(Node& node, const LayoutSpec& spec, const LayoutType& type, bool isRoot)
{
    // A node or panel with neither size nor picture only groups its children. Unless it is placed
    // with "at", it takes the parent's size, so its children are laid out as if in the parent.
    const bool isGroup = (type.name == "node" || type.name == "panel") && !spec.has("size") && !spec.has("pic");
    if (isGroup && !spec.has("at"))
        node.setSize(spec.parentSize());

    const bool byCorner = isGroup || isRoot;
    node.setAnchor(anchorOf(spec, byCorner ? kAnchorBottomLeft : kAnchorCenter));
    const Size parent = spec.parentSize();
    // Reads the anchor just set, so the order matters. In a parent of 800 by 600, a group anchored
    // at its center goes to (400, 300) and one at the bottom left to (0, 0); other nodes start
    // from the parent's center whatever their anchor.
    const Vec2 home =
        byCorner ? Vec2(parent.width * node.anchor().x, parent.height * node.anchor().y) : parent.center();
    node.setPosition((spec.has("at") ? spec.point(spec["at"]) : home) + stepOf(spec));

    const Vec2 scale = spec.factors(spec["scale"]);
    node.setScale(scale.x, scale.y);
    node.setRotation(spec.number(spec["rotation"]));
    node.setZOrder(spec.integer(spec["z"]));
}

void applyWidgetKeys(Widget& widget, const LayoutSpec& spec)
{
    widget.setEnabled(spec.flag(spec["enabled"], true));
    widget.setBright(spec.flag(spec["bright"], true));
    widget.setSwallowTouches(spec.flag(spec["swallow"], true));
    widget.setClipping(spec.flag(spec["clip"], widget.isClipping()));
    // Left alone when the key is missing, since some widgets, such as `Button`, turn touches on
    // when they are made.
    if (spec.has("touch"))
        widget.setTouchEnabled(spec.flag(spec["touch"]));
}

/// Builds the nodes of one layout.
class Builder {
public:
    std::shared_ptr<Node> build(const LayoutSpec& spec)
    {
        // Sheets come first, so that their frames are there when the node and its children look
        // for pictures.
        for (const Json& sheet : spec["sheets"])
            frames().addSheet(spec.text(sheet));

        const LayoutType& type = typeOf(spec);
        const auto node = type.make(spec);
        node->setName(spec.name(type.name));
        checkKeys(spec, type, node->name());
        // Only the first node counted is the root. Counting it here, before its children, keeps
        // the limit true at every depth.
        applyGeometry(*node, spec, type, m_nodes++ == 0);
        if (spec.has("tag"))
            node->setTag(spec.tag());
        node->setVisible(spec.flag(spec["visible"], true));
        node->setOpacity(spec.integer(spec["opacity"], node->opacity()));
        if (auto* widget = dynamic_cast<Widget*>(node.get()))
            applyWidgetKeys(*widget, spec);
        addChildren(*node, spec);
        return node;
    }

private:
    void addChildren(Node& node, const LayoutSpec& spec)
    {
        auto* const scrollView = dynamic_cast<ScrollView*>(&node);
        auto* const list = dynamic_cast<ListView*>(&node);
        // Children of a scroll view belong to its content, and are measured against the content's
        // size.
        Node& holder = scrollView ? scrollView->content() : node;
        for (const LayoutSpec& childSpec : spec.children(holder.size())) {
            // The count covers the whole tree, so once it is reached every level stops adding.
            // What has been built stays, and the complaint is made once.
            if (m_nodes >= kMaxNodes) {
                if (!std::exchange(m_gaveUp, true))
                    spec.complain("too many nodes");
                return;
            }
            if (list)
                list->pushItem(build(childSpec));
            else
                holder.addChild(build(childSpec));
        }
    }

    int m_nodes = 0;
    bool m_gaveUp = false;
};

} // namespace

std::shared_ptr<Node> loadLayout(const std::string& name)
{
    const auto spec = LayoutSpec::load(name);
    // A layout that does not load gives an empty node, so callers need no null check.
    return spec ? Builder().build(*spec) : make<Node>();
}

Node& addLayout(Node& parent, const std::string& name, int z, int tag)
{
    return parent.addChild(loadLayout(name), z, tag);
}

Node* detail::seek(Node& root, std::string_view path)
{
    // For "shop/buy" this finds "shop" and then searches inside it for "buy". The root itself
    // matches only when `find` has nothing of that name, and a step that is not found ends the
    // search with null.
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Node* found = root.find(name);
    if (!found && root.name() == name)
        found = &root;
    return found && slash != std::string_view::npos ? seek(*found, path.substr(slash + 1)) : found;
}

void detail::reportMissing(const Node& root, const std::string& what, bool wrongType)
{
    const std::string where = root.name().empty() ? "" : " in \"" + root.name() + '"';
    logResourceError("The widget " + what + where + (wrongType ? " is of another type" : " is missing"));
}

} // namespace engine::ui
