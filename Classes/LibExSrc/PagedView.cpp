/*
 * Moves a row of pages with the finger and in timed slides. drag shifts all built pages and notes
 * the last move; release decides from it whether to turn the page. scrollToPage then sets the
 * distance still to go, which update works off frame by frame until the chosen page stands at x 0.
 */
#include "LibExSrc/PagedView.h"

#include "engine/Director.h"

using namespace engine;

namespace {

constexpr float kSnapSeconds = 0.25;
/// A last move of this length or more turns the page however little it has moved.
constexpr float kFlick = 5;
/// How far beyond either end the pages can be dragged, in window widths.
constexpr float kOverDrag = 0.8f;

} // namespace

PagedView::PagedView(const Rect& touchArea, float pageWidth, std::shared_ptr<Node> container)
    : m_touchArea(touchArea), m_pageWidth(pageWidth), m_container(addChild(container ? container : make<Node>()))
{
    m_container.setPosition({});
}

void PagedView::scrollToPage(int index)
{
    Node* page = index >= 0 && index < pageCount() ? pageAtIndex(index) : nullptr;
    if (!page)
        return;
    m_currentPage = index;
    // A page at x 300 needs the whole row shifted by -300, at a speed of 1200 a second.
    m_remaining = -page->position().x;
    m_speed = std::abs(m_remaining) / kSnapSeconds;
    didScroll(*page, index);
}

void PagedView::setCurentPagePos(int index)
{
    if (index < 0 || index >= pageCount())
        return;
    m_currentPage = index;
    // Ends a slide under way, which would otherwise carry the pages on from their new places.
    m_remaining = 0;
    for (int other = 0; other < pageCount(); ++other) {
        if (Node* page = pageAtIndex(other))
            page->setPositionX(float(other - index) * winSize().width);
    }
}

TouchListener PagedView::dragListener()
{
    const auto began = [this](const Touch& touch) {
        return acceptsTouches() && parent() && m_touchArea.contains(parent()->convertFromWorld(touch.location));
    };
    const auto moved = [this](const Touch& touch) { drag(touch.delta().x); };
    const auto released = [this](const Touch&) { release(); };
    // A cancelled touch is released too, or the pages would stay where the finger left them.
    return {.began = began, .moved = moved, .ended = released, .cancelled = released, .swallows = false};
}

void PagedView::addPage(int index, const std::shared_ptr<Node>& page, float x)
{
    page->setPositionX(x);
    m_pages[index] = &m_container.addChild(page);
    scheduleUpdate();
}

void PagedView::update(float seconds)
{
    const float reach = m_speed * seconds;
    // The last step is cut to what is left, so the slide does not overshoot and later frames do
    // nothing.
    const float step = std::clamp(m_remaining, -reach, reach);
    if (step == 0)
        return;
    m_remaining -= step;
    movePages(step);
}

void PagedView::drag(float deltaX)
{
    // A mouse reports purely vertical moves, which would make the release forget the drag before them.
    if (m_pages.empty() || deltaX == 0)
        return;
    const float limit = kOverDrag * winSize().width;
    // The map is ordered by index, so its ends are the ends of the row. Past the limit, 800 for a
    // window 1000 wide, moves are dropped until the release brings the row back.
    m_outOfRange = m_pages.begin()->second->position().x > limit || m_pages.rbegin()->second->position().x < -limit;
    m_lastDelta = m_outOfRange ? 0 : deltaX;
    willDrag(deltaX > 0 ? eTouchMoveDir::Right : eTouchMoveDir::Left);
    movePages(m_lastDelta);
}

void PagedView::release()
{
    // Both are cleared for the next touch. A plain tap finds them unset and snaps to the current
    // page, so didScroll hears of that page again.
    const float delta = std::exchange(m_lastDelta, 0);
    const bool dragged = std::exchange(m_outOfRange, false) || delta != 0;
    const auto current = m_pages.find(m_currentPage);
    if (current == m_pages.end())
        return;

    int turn = 0;
    // A fast last move decides alone. Otherwise, with pages 300 wide, a drag that leaves the page
    // at -160 turns to the next one, and at -140 it snaps back.
    if (std::abs(delta) >= kFlick) {
        turn = delta > 0 ? -1 : 1;
    } else if (const float x = current->second->position().x; dragged && std::abs(x) >= m_pageWidth / 2) {
        turn = x > 0 ? -1 : 1;
    }
    scrollToPage(std::max(0, std::min(m_currentPage + turn, pageCount() - 1)));
}

void PagedView::movePages(float deltaX)
{
    for (const auto& [index, page] : m_pages)
        page->setPositionX(page->position().x + deltaX);
}
