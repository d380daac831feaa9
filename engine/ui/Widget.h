#pragma once

#include "engine/Clipping.h"
#include "engine/Sprite.h"

namespace engine::ui {

/// A press ends with `Ended` when it is released on the widget. Released elsewhere, or turned into the drag of a
/// scroll view, it ends with `Cancelled`.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A node that can be pressed. It takes touches while it is shown, touch-enabled and enabled, and no widget above it
/// is disabled; only brightness changes its looks. It anchors in the middle and does not clip unless told to.
///
/// What a widget is drawn from is not among its children, so those are all the caller's. A widget has one handler of
/// each kind: setting another replaces it.
class Widget : public ClipRect {
public:
    Widget();

    /// For a completed tap. Either handler makes the widget touch-enabled, unless that has been switched off.
    void onClick(std::function<void()> handler);
    /// For every phase of a press; `Ended` comes before the click.
    void onTouch(std::function<void(TouchPhase)> handler);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isBright() const { return m_bright; }
    void setBright(bool bright) { m_bright = bright; }
    /// Enabled and bright, or neither.
    void setActive(bool active) { m_enabled = m_bright = active; }
    bool isTouchEnabled() const { return touchListener() != nullptr; }
    void setTouchEnabled(bool touchEnabled);
    /// Whether a press is kept from whatever lies below. It is by default.
    void setSwallowTouches(bool swallows);
    /// Lets presses count that far outside the box.
    void setTouchMargin(const Insets& margin) { m_touchMargin = margin; }
    /// Whether a press on it would be taken now.
    bool takesTouches() const;

    /// Set while a finger is on it. Setting it from code keeps the pressed looks until the next press ends.
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted) { m_highlighted = highlighted; }
    /// The latest press, in world coordinates.
    const Touch& touch() const { return m_touch; }

    /// The caption or content that the widget itself draws.
    virtual std::string shownText() const { return {}; }

protected:
    /// Comes before the touch handler.
    virtual void pressed(TouchPhase /*phase*/) {}
    /// Comes after the click handler.
    virtual void clicked() {}
    void onExit() override;
    bool covers(Vec2 world) const;

    /// Calls a copy of the handler, which may therefore replace itself.
    template <class Handler, class... Args>
    static void notify(Handler handler, const Args&... args)
    {
        if (handler)
            handler(args...);
    }

private:
    void listen();
    void report(TouchPhase phase, const Touch& touch);

    std::function<void()> m_onClick;
    std::function<void(TouchPhase)> m_onTouch;
    Touch m_touch;
    Insets m_touchMargin;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    bool m_swallows = true;
    bool m_touchSwitchedOff = false;
};

/// Makes any node (a picture, a label, a panel) take taps as a widget does.
void onClick(Node& node, std::function<void()> handler);

} // namespace engine::ui
