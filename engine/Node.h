#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Actions.h"
#include "engine/Geometry.h"
#include "engine/Input.h"
#include "engine/Token.h"

namespace engine {

class Renderer;
class Task;
class Timer;

constexpr int kNoTag = -1;

/// Where a new child goes: `addAt<Sprite>({.position = {10, 20}, .z = 1}, "coin.png")`.
struct Place {
    Vec2 position;
    int z = 0;
    int tag = kNoTag;
    std::string name;
};

/// Constructs a node and calls its `init`. Every node is made this way, or by Node::add.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args);

/// An element of the scene graph: a box with a place in its parent, children, actions and timers.
///
/// A parent owns its children, so a screen may keep plain pointers to those that it never removes; a Ref is for those
/// that come and go. A removed node is destroyed only at the end of the frame, so any callback may remove its own
/// node or an ancestor.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree. Children are drawn by z-order, equal ones in the order of adding, negative ones behind the parent.

    template <class T = Node, class... Args>
    T& add(Args&&... args)
    {
        return addChild(make<T>(std::forward<Args>(args)...));
    }
    template <class T = Node, class... Args>
    T& addAt(const Place& place, Args&&... args)
    {
        auto child = make<T>(std::forward<Args>(args)...);
        static_cast<Node&>(*child).applyPlace(place);
        return addChild(child);
    }
    /// A child that has another parent is moved.
    template <class T>
    T& addChild(const std::shared_ptr<T>& child)
    {
        adopt(child);
        return *child;
    }
    template <class T>
    T& addChild(const std::shared_ptr<T>& child, int z, int tag = kNoTag)
    {
        child->setZOrder(z);
        if (tag != kNoTag)
            child->setTag(tag);
        return addChild(child);
    }
    /// Also stops the actions and timers of the node and of all below it.
    void removeFromParent();
    /// Leaves the parent with actions and timers waiting, to be added elsewhere.
    std::shared_ptr<Node> detach();
    void removeAllChildren();
    void removeChildByTag(int tag);
    void removeChildByName(std::string_view name);

    Node* parent() const { return m_parent; }
    /// In drawing order. Copy the list before a loop that adds or removes children.
    const std::vector<std::shared_ptr<Node>>& children() const;

    /// The first direct child with that tag or name; null when there is none or it is no T.
    template <class T = Node>
    T* child(int tag) const
    {
        return dynamic_cast<T*>(search(tag, false));
    }
    template <class T = Node>
    T* child(std::string_view name) const
    {
        return dynamic_cast<T*>(search(name, false));
    }
    /// The same at any depth; a node's own children come before theirs.
    template <class T = Node>
    T* find(int tag) const
    {
        return dynamic_cast<T*>(search(tag, true));
    }
    template <class T = Node>
    T* find(std::string_view name) const
    {
        return dynamic_cast<T*>(search(name, true));
    }

    // Identity

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    std::any& userData() { return m_userData; }
    const std::any& userData() const { return m_userData; }
    int zOrder() const { return m_zOrder; }
    /// A changed node goes behind none of its new equals.
    void setZOrder(int z);

    // Geometry. The anchor, a share of the size, lies at the position and is what scaling and rotation keep still.
    // Children are placed from the bottom left corner. Plain nodes anchor at (0, 0), pictures and labels in the middle.

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor);
    /// When set, the position is that of the bottom left corner whatever the anchor.
    void setIgnoresAnchorForPosition(bool ignores);
    Size size() const { return m_size; }
    void setSize(Size size);
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }
    /// Clockwise degrees.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees);

    const Transform& toParent() const;
    Transform toWorld() const;
    Vec2 convertToWorld(Vec2 local) const { return toWorld().apply(local); }
    Vec2 convertFromWorld(Vec2 world) const { return toWorld().inverse().apply(world); }
    /// The upright box around the node, in its parent's space and in the world's.
    Rect boundingBox() const { return toParent().apply(Rect({}, m_size)); }
    Rect worldBox() const { return toWorld().apply(Rect({}, m_size)); }

    // Looks

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// On stage, with no hidden node between it and the scene.
    bool isShown() const;
    int opacity() const { return m_color.a; }
    void setOpacity(int opacity);
    /// The tint. Its alpha is not used: that is the opacity.
    Color color() const { return m_color.withAlpha(255); }
    void setColor(Color color) { m_color = color.withAlpha(m_color.a); }
    /// Whether tint and opacity also apply to the children. They do, except in a ColorLayer.
    void setCascades(bool cascades) { m_cascades = cascades; }
    bool cascades() const { return m_cascades; }

    // Actions and timers. They wait while the node is off stage, run while it is hidden, and end with it.

    void runAction(const Action& action, int tag = kNoTag);
    /// Stops every action with that tag.
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    size_t actionCount() const;

    /// Repeats; an interval of 0 is every frame. A live key gets the new interval and callback and keeps its time.
    void schedule(std::string_view key, float interval, std::function<void()> callback);
    /// A live key starts again.
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    /// A one-shot timer without a key.
    void after(float delay, std::function<void()> callback) { scheduleOnce({}, delay, std::move(callback)); }
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;
    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();

    // Registrations and touch

    /// Holds the token until the node is destroyed.
    void keep(Token token);
    /// Holds the token until the node next leaves the stage.
    void keepOnStage(Token token);

    /// Takes touches while the node is shown, before the nodes drawn under it. `setTouchListener({})` is a modal
    /// shield.
    void setTouchListener(TouchListener listener);
    void removeTouchListener() { m_touchListener.reset(); }
    const std::shared_ptr<const TouchListener>& touchListener() const { return m_touchListener; }
    /// Whether the world point is inside the node's box and not clipped away by an ancestor.
    bool hitTest(Vec2 world) const;

    /// Between `onEnter` and `onExit`.
    bool isRunning() const { return m_stage != Stage::Off; }
    /// The number of nodes in the process, for finding leaks.
    static size_t liveCount();

    /// Draws the node and all below it.
    void visit(Renderer& renderer, const Transform& parentTransform, Color parentColor);

protected:
    // Hooks. They need not call Node's own, which are empty.

    /// Called by `make`, when virtual calls and shared_from_this work.
    virtual void init() {}
    /// The node has come on stage, its children before it. A scene that was covered comes on stage again.
    virtual void onEnter() {}
    /// Follows every `onEnter`: at once, or when the scene's transition is over.
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}
    virtual void onSizeChanged() {}

    /// Draws the node itself in its own space, which `transform` maps to the world.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*transform*/, Color /*color*/) {}
    /// Draws the node and its children; clipping nodes wrap it.
    virtual void drawTree(Renderer& renderer, const Transform& transform, Color color, Color childColor);
    /// Whether descendants can be seen and touched at this point of the node's space.
    virtual bool showsChildrenAt(Vec2 /*local*/) const { return true; }

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&... args);
    template <class T>
    friend class Ref;
    friend class Director;

    enum class Stage : uint8_t { Off, Entering, On };
    struct Extras;

    void applyPlace(const Place& place);
    void adopt(std::shared_ptr<Node> child);
    Node* search(int tag, bool deep) const;
    Node* search(std::string_view name, bool deep) const;
    void enterStage();
    void finishEntering();
    void exitStage();
    void stopTree();
    Extras& extras();
    std::shared_ptr<Timer> findTimer(std::string_view key) const;
    void startTimer(std::string_view key, std::shared_ptr<Timer> timer);
    /// Expires with the node; false from its removal until it is added again.
    std::weak_ptr<const bool> presence();

    bool m_visible = true;
    bool m_cascades = true;
    bool m_ignoresAnchor = false;
    mutable bool m_transformStale = false;
    mutable bool m_childrenUnsorted = false;
    Stage m_stage = Stage::Off;
    Color m_color;
    int m_zOrder = 0;
    int m_tag = kNoTag;
    uint64_t m_arrival = 0;
    uint64_t m_childArrivals = 0;
    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    mutable Transform m_toParent;
    Node* m_parent = nullptr;
    mutable std::vector<std::shared_ptr<Node>> m_children;
    std::string m_name;
    std::any m_userData;
    std::shared_ptr<const TouchListener> m_touchListener;
    std::unique_ptr<Extras> m_extras;
};

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args)
{
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).init();
    return node;
}

/// Points at a node without owning it, and is null once the node has been removed from its parent or destroyed.
template <class T = Node>
class Ref {
public:
    Ref() = default;
    Ref(T& node) : m_node(&node), m_presence(static_cast<Node&>(node).presence()) {}
    Ref(T* node) : Ref(node ? Ref(*node) : Ref()) {}

    T* get() const
    {
        const auto present = m_presence.lock();
        return present && *present ? m_node : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Removes the node from its parent if it is still there.
    void remove() const
    {
        if (T* node = get())
            node->removeFromParent();
    }

private:
    T* m_node = nullptr;
    std::weak_ptr<const bool> m_presence;
};

/// A node of the design size at the time of its making, placed by its corner and scaled about its middle.
class Layer : public Node {
public:
    Layer();
};

/// The root of a screen.
class Scene : public Layer {};

} // namespace engine
