#pragma once

#include "engine/ui/Panel.h"

namespace engine::ui {

enum class Direction { Vertical, Horizontal };

/// A window onto something larger, moved by dragging or the mouse wheel. What scrolls goes into `content()`, not into
/// the view itself. A press on a widget inside is cancelled as soon as it becomes a drag.
class ScrollView : public Panel {
public:
    explicit ScrollView(Size size = {}, Direction direction = Direction::Vertical);

    Node& content() const { return *m_content; }
    /// The content is never smaller than the view. It starts at its top, or its left.
    void setContentSize(Size size);
    Direction direction() const { return m_direction; }
    /// Whether it can be pulled past its ends and springs back. Off by default.
    void setBounce(bool bounces) { m_bounces = bounces; }
    /// While off, the player cannot scroll, but the view still takes touches.
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }

    /// How far the content has been scrolled from its top, or its left.
    float offset() const { return m_offset; }
    float maxOffset() const;
    /// Jumps there, or glides when a time is given. The offset is kept within the content.
    void scrollTo(float offset, float seconds = 0);
    void scrollToStart(float seconds = 0) { scrollTo(0, seconds); }
    void scrollToEnd(float seconds = 0) { scrollTo(maxOffset(), seconds); }
    /// Jumps just far enough to show a node that is somewhere in the content.
    virtual void reveal(const Node& node);

    bool isDragging() const { return m_motion == Motion::Dragged; }
    bool isMoving() const { return m_motion != Motion::Resting; }

protected:
    void onEnter() override;
    void onExit() override;
    void onSizeChanged() override;
    void update(float seconds) override;

    /// The content has moved or changed its size.
    virtual void scrolled() {}
    /// The finger has let go, `distance` further towards the end than where it began.
    virtual void dragEnded(float distance);
    virtual void wheelTurned(float notches);

    /// The side of a size that lies along the direction.
    float along(Size size) const { return m_direction == Direction::Vertical ? size.height : size.width; }

private:
    enum class Motion { Resting, Dragged, Coasting, Gliding };
    struct Glide {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
    };

    void watchTouches();
    bool isScrollableAt(Vec2 world) const;
    void drag(const Touch& touch);
    void release();
    void coast(float seconds);
    void glide(float seconds);
    void moveTo(float offset);
    float clamped(float offset) const;

    std::shared_ptr<Node> m_content = make<Node>();
    Direction m_direction;
    Size m_wantedSize;
    Motion m_motion = Motion::Resting;
    Glide m_glide;
    float m_offset = 0;
    float m_dragStartOffset = 0;
    float m_dragDistance = 0;
    float m_lastFrameOffset = 0;
    float m_velocity = 0;
    bool m_bounces = false;
    bool m_scrollEnabled = true;
};

} // namespace engine::ui
