/*
 * Turns raw touches on a node into presses and hands their phases to the node's handlers. The
 * listener from pressListener decides whether a touch is taken and when a press ends. For a
 * widget, Widget::report then stores the touch, sets the highlight and calls the handlers. A
 * widget is touch-enabled exactly when it has a listener, so switching touches on or off means
 * adding or removing one. The free onClick gives other nodes the same listener without a widget's
 * state.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

/// Whether the node, or any node above it, is a T of which the test holds.
template <class T, class Test>
bool anyUpwards(const Node& start, Test test)
{
    // The walk starts at the node itself, so a disabled widget stops its own presses as well as
    // those on nodes under it.
    for (const Node* node = &start; node; node = node->parent()) {
        if (const auto* typed = dynamic_cast<const T*>(node); typed && std::invoke(test, *typed))
            return true;
    }
    return false;
}

bool isUsable(const Node& node)
{
    return node.isShown() && !anyUpwards<Widget>(node, std::not_fn(&Widget::isEnabled));
}

/// Turns touches on a node into the phases of a press.
TouchListener pressListener(const Node& node, bool swallows, std::function<bool(Vec2)> covers,
                            std::function<void(TouchPhase, const Touch&)> report)
{
    // The listener's closures share this flag. It is true from a taken touch until the press ends,
    // and a new listener starts with it false.
    const auto held = std::make_shared<bool>(false);
    const auto finish = [held, report](TouchPhase phase, const Touch& touch) {
        // The flag is cleared before the report, so a press ends once even if its handler sets off
        // another end.
        if (std::exchange(*held, false))
            report(phase, touch);
    };
    return {
        .began =
            [=, &node](const Touch& touch) {
                if (!covers(touch.location) || !isUsable(node))
                    return false;
                *held = true;
                report(TouchPhase::Began, touch);
                return true;
            },
        .moved =
            [=, &node](const Touch& touch) {
                // A scroll view that begins to drag cancels the press at the next move. Later
                // moves then find nothing held.
                if (!isUsable(node) || anyUpwards<ScrollView>(node, &ScrollView::isDragging))
                    finish(TouchPhase::Cancelled, touch);
                else if (*held)
                    report(TouchPhase::Moved, touch);
            },
        .ended =
            [=, &node](const Touch& touch) {
                finish(covers(touch.location) && isUsable(node) ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
            },
        .cancelled = [=](const Touch& touch) { finish(TouchPhase::Cancelled, touch); },
        .wheel = [=, &node](Vec2 location, float) { return swallows && covers(location) && isUsable(node); },
        .swallows = swallows,
    };
}

} // namespace

Widget::Widget()
{
    setClipping(false);
    setAnchor(kAnchorCenter);
}

void Widget::onClick(std::function<void()> handler)
{
    m_onClick = std::move(handler);
    // Passes the remembered choice on, so a handler set after setTouchEnabled(false) does not
    // switch touches back on.
    setTouchEnabled(!m_touchSwitchedOff);
}

void Widget::onTouch(std::function<void(TouchPhase)> handler)
{
    m_onTouch = std::move(handler);
    setTouchEnabled(!m_touchSwitchedOff);
}

void Widget::setTouchEnabled(bool touchEnabled)
{
    m_touchSwitchedOff = !touchEnabled;
    if (touchEnabled == isTouchEnabled())
        return;
    if (touchEnabled) {
        listen();
    } else {
        removeTouchListener();
        // No further phase will come from the removed listener to clear the highlight.
        m_highlighted = false;
    }
}

void Widget::setSwallowTouches(bool swallows)
{
    // The listener holds a copy of this setting, so a change needs a new listener. Without one,
    // the next listen() picks it up.
    if (std::exchange(m_swallows, swallows) != swallows && isTouchEnabled())
        listen();
}

bool Widget::takesTouches() const
{
    return isTouchEnabled() && isUsable(*this);
}

void Widget::onExit()
{
    m_highlighted = false;
}

bool Widget::covers(Vec2 world) const
{
    if (m_touchMargin == Insets{})
        return hitTest(world);

    const Vec2 local = convertFromWorld(world);
    const Rect reach(-m_touchMargin.left, -m_touchMargin.bottom,
                     size().width + m_touchMargin.left + m_touchMargin.right,
                     size().height + m_touchMargin.bottom + m_touchMargin.top);
    // The margin counts where the nearest point of the box is not clipped away.
    const Vec2 nearest(std::max(1.0f, std::min(local.x, size().width - 1)),
                       std::max(1.0f, std::min(local.y, size().height - 1)));
    // With a box of 100 by 40 and margins of 10, reach runs from (-10, -10) to (110, 50). A touch
    // at (105, 20) lies in it, and its nearest point (99, 20) must pass the hit test.
    return reach.contains(local) && hitTest(convertToWorld(nearest));
}

void Widget::listen()
{
    setTouchListener(pressListener(
        *this, m_swallows, [this](Vec2 world) { return covers(world); },
        [this](TouchPhase phase, const Touch& touch) { report(phase, touch); }));
}

void Widget::report(TouchPhase phase, const Touch& touch)
{
    m_touch = touch;
    // A press that moves off the widget loses the highlight and regains it on moving back. Ended
    // and Cancelled both clear it.
    m_highlighted = phase == TouchPhase::Began || (phase == TouchPhase::Moved && covers(touch.location));
    pressed(phase);
    notify(m_onTouch, phase);
    if (phase == TouchPhase::Ended) {
        notify(m_onClick);
        clicked();
    }
}

void onClick(Node& node, std::function<void()> handler)
{
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        widget->onClick(std::move(handler));
        return;
    }
    // The listener replaces the node's own, and it swallows touches.
    node.setTouchListener(pressListener(
        node, true, [&node](Vec2 world) { return node.hitTest(world); },
        [handler = std::move(handler)](TouchPhase phase, const Touch&) {
            if (phase == TouchPhase::Ended && handler)
                handler();
        }));
}

} // namespace engine::ui
