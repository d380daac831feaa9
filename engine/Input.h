#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Token.h"

namespace engine {

class Node;

/// The finger or mouse button that is down, in world (design) coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// Is offered every touch, wherever it lands: `began` claims it by returning true (see Node::hitTest), and only then
/// do the others follow. Any member may be left empty; an empty `began` claims every touch.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// The mouse wheel turned at a point, upwards when positive. Returning true keeps it from those below.
    std::function<bool(Vec2 location, float notches)> wheel;
    /// Whether a claimed touch is kept from the listeners below.
    bool swallows = true;
};

/// Receives the keyboard and the input method while a text box is being edited.
struct TextListener {
    std::function<void(const std::string& utf8)> inserted;
    std::function<void()> erased;
    std::function<void()> submitted;
};

/// Routes touches, text and the back key. A touch goes to the listeners of negative priority, then to the visible
/// nodes from the topmost down, then to the listeners of positive priority. Nothing is routed during a transition.
class Input {
public:
    Token listenTouch(int priority, TouchListener listener);
    /// One listener at a time: the latest.
    Token captureText(TextListener listener);
    bool isCapturingText() const;

    Signal<> backKey;

    // What the window, or a test, reports.
    void touchDown(Vec2 location);
    void touchMove(Vec2 location);
    void touchUp(Vec2 location);
    void turnWheel(Vec2 location, float notches);
    void typeText(const std::string& utf8);
    void pressBackspace();
    void pressEnter();
    void pressBack();

    /// Cancels the touch for all who claimed it.
    void cancelTouch();
    /// The nodes that have claimed the current touch, the topmost first.
    std::vector<Node*> touchedNodes() const;

private:
    struct Target {
        std::weak_ptr<const TouchListener> listener;
        std::weak_ptr<Node> node;
        bool ofNode = false;

        /// Null once the listener is removed or its node has left the stage.
        std::shared_ptr<const TouchListener> live() const;
    };
    using Phase = std::function<void(const Touch&)> TouchListener::*;

    std::vector<Target> targets() const;
    void deliver(const std::vector<Target>& claims, Phase phase) const;

    std::vector<std::pair<int, std::weak_ptr<const TouchListener>>> m_fixed;
    std::vector<Target> m_claims;
    Touch m_touch;
    std::weak_ptr<const TextListener> m_text;
};

Input& input();

} // namespace engine
