/*
 * Moves a larger content node behind a clipping window. Drags, releases and wheel turns set one
 * motion state, and `update` advances coasting and gliding frame by frame. The content is placed
 * by `moveTo`, which stores the offset and then calls `scrolled` for subclasses. A drag that is
 * let go coasts, and a coast ends through `scrollTo`, which clamps its target.
 */
#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

/// How far a finger may stray and still be tapping.
constexpr float kTapSlop = 10;
/// The share of the finger's way that the content follows beyond its ends.
constexpr float kOverdragShare = 0.4f;
constexpr float kSpringSeconds = 0.3f;
constexpr float kWheelStep = 60;
/// The share of the latest frame in the measured speed.
constexpr float kVelocityResponse = 0.5f;
constexpr float kFrictionPerSecond = 4;
constexpr float kRestingSpeed = 30;

} // namespace

ScrollView::ScrollView(Size size, Direction direction) : Panel(size), m_direction(direction)
{
    setClipping(true);
    setTouchEnabled(true);
    addChild(m_content);
    watchTouches();
    setContentSize({});
}

void ScrollView::watchTouches()
{
    // Lying above the content, this node sees a touch before a button there can swallow it, and keeps following it
    // when that button is scrolled away and removed.
    Node& glass = addAt({.z = std::numeric_limits<int>::max()});
    glass.setTouchListener({
        .began = [this](const Touch& touch) { return isScrollableAt(touch.location); },
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended = [this](const Touch&) { release(); },
        .cancelled = [this](const Touch&) { release(); },
        .wheel =
            [this](Vec2 location, float notches) {
                if (!isScrollableAt(location) || isDragging())
                    return false;
                wheelTurned(notches);
                return true;
            },
        .swallows = false,
    });
}

bool ScrollView::isScrollableAt(Vec2 world) const
{
    return m_scrollEnabled && hitTest(world) && takesTouches();
}

void ScrollView::setContentSize(Size wanted)
{
    // Kept as asked for, before it is widened to the view, so that `onSizeChanged` can fit it
    // afresh.
    m_wantedSize = wanted;
    m_content->setSize({std::max(wanted.width, size().width), std::max(wanted.height, size().height)});
    moveTo(isMoving() ? m_offset : clamped(m_offset));
}

float ScrollView::maxOffset() const
{
    return std::max(0.0f, along(m_content->size()) - along(size()));
}

void ScrollView::scrollTo(float offset, float seconds)
{
    m_glide = {.from = m_offset, .to = clamped(offset), .seconds = seconds};
    m_motion = seconds > 0 && m_glide.to != m_offset ? Motion::Gliding : Motion::Resting;
    if (m_motion == Motion::Resting)
        moveTo(m_glide.to);
}

void ScrollView::reveal(const Node& node)
{
    const Rect box = m_content->toWorld().inverse().apply(node.worldBox());
    const float start = m_direction == Direction::Vertical ? m_content->size().height - box.maxY() : box.x;
    // In a view 300 long at offset 0, a node 100 long that starts at 500 gives min(500, max(0,
    // 300)) = 300, which puts its end at the view's end. For a node longer than the view, its
    // start wins.
    scrollTo(std::min(start, std::max(m_offset, start + along(box.size()) - along(size()))));
}

void ScrollView::onEnter()
{
    scheduleUpdate();
}

// A drag cut short returns to where it began and rests; left as dragged, the view would go on
// refusing the wheel.
void ScrollView::onExit()
{
    Panel::onExit();
    // The end of the touch will never arrive.
    if (isDragging())
        scrollTo(m_dragStartOffset);
}

void ScrollView::onSizeChanged()
{
    setContentSize(m_wantedSize);
}

void ScrollView::update(float seconds)
{
    // A finger held still halves the measured speed each frame, so a pause before letting go takes
    // the fling away.
    if (m_motion == Motion::Dragged)
        m_velocity = std::lerp(m_velocity, (m_offset - m_lastFrameOffset) / seconds, kVelocityResponse);
    else if (m_motion == Motion::Coasting)
        coast(seconds);
    else if (m_motion == Motion::Gliding)
        glide(seconds);
    m_lastFrameOffset = m_offset;
}

void ScrollView::drag(const Touch& touch)
{
    if (!m_scrollEnabled)
        return;
    const Vec2 way = convertFromWorld(touch.location) - convertFromWorld(touch.start);
    m_dragDistance = m_direction == Direction::Vertical ? way.y : -way.x;
    if (!isDragging()) {
        if (std::abs(m_dragDistance) <= kTapSlop)
            return;
        m_motion = Motion::Dragged;
        m_dragStartOffset = m_offset;
        m_velocity = 0;
    }
    const float wanted = m_dragStartOffset + m_dragDistance;
    // With bounce, a wanted offset of 350 where the end is 300 gives 320; without it, 300.
    moveTo(std::lerp(clamped(wanted), wanted, m_bounces ? kOverdragShare : 0));
}

void ScrollView::release()
{
    if (isDragging())
        dragEnded(m_dragDistance);
}

void ScrollView::dragEnded(float)
{
    m_motion = Motion::Coasting;
}

void ScrollView::wheelTurned(float notches)
{
    scrollTo(m_offset - notches * kWheelStep);
}

void ScrollView::coast(float seconds)
{
    // Past an end, `scrollTo` clamps its target and so springs back; within the content the target
    // is the present offset, which means rest at once.
    if (m_offset != clamped(m_offset) || std::abs(m_velocity) < kRestingSpeed) {
        scrollTo(m_offset, kSpringSeconds);
        return;
    }
    const float next = m_offset + m_velocity * seconds;
    m_velocity *= std::exp(-kFrictionPerSecond * seconds);
    moveTo(m_bounces ? next : clamped(next));
}

void ScrollView::glide(float seconds)
{
    m_glide.elapsed += seconds;
    if (m_glide.elapsed >= m_glide.seconds) {
        scrollTo(m_glide.to);
        return;
    }
    const float left = 1 - m_glide.elapsed / m_glide.seconds;
    // Eases out: at half the time a quarter of the way is left, so a glide from 0 to 100 stands at
    // 75.
    moveTo(std::lerp(m_glide.to, m_glide.from, left * left));
}

void ScrollView::moveTo(float offset)
{
    m_offset = offset;
    // The y axis points up: content 1000 high in a view 300 high starts at -700 and reaches 0 at
    // its greatest offset, 700.
    const float top = size().height - m_content->size().height;
    m_content->setPosition(m_direction == Direction::Vertical ? Vec2(0, top + offset) : Vec2(-offset, top));
    scrolled();
}

float ScrollView::clamped(float offset) const
{
    return std::clamp(offset, 0.0f, maxOffset());
}

} // namespace engine::ui
