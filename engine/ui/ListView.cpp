/*
 * Places the items of a list one after another along its scrolling direction, and lets PageView
 * turn through them page by page. Changes to the list end in layOutItems, which sizes the content
 * and positions the items, and update repeats it each frame. Drags and wheel turns in PageView go
 * through turnBy to turnTo, which scrolls and reports a new page.
 */
#include "engine/ui/ListView.h"

namespace engine::ui {
namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kTurnShare = 0.25f;

float shareOf(ListView::Gravity gravity)
{
    return gravity == ListView::Gravity::Start ? 0 : gravity == ListView::Gravity::Center ? 0.5f : 1;
}

} // namespace

// An index past the end appends the item.
void ListView::insertItem(size_t index, const std::shared_ptr<Node>& item)
{
    // The order of the items is their z-order.
    auto ordered = items();
    ordered.insert(ordered.begin() + static_cast<ptrdiff_t>(std::min(index, ordered.size())), item);
    content().addChild(item);
    for (int z = 0; const auto& each : ordered)
        each->setZOrder(z++);
    layOutItems();
}

void ListView::removeItem(size_t index)
{
    if (Node* removed = item(index))
        removed->removeFromParent();
    layOutItems();
}

void ListView::removeAllItems()
{
    content().removeAllChildren();
    layOutItems();
    scrollToStart();
}

void ListView::setItemMargin(float margin)
{
    m_margin = margin;
    layOutItems();
}

void ListView::setEndSpace(float space)
{
    m_endSpace = space;
    layOutItems();
}

void ListView::setGravity(Gravity gravity)
{
    m_gravity = gravity;
    layOutItems();
}

void ListView::layOutItems()
{
    const bool vertical = direction() == Direction::Vertical;
    // Starting one margin short makes up for the margin after the last item. With end space 10,
    // margin 5 and items of 40 and 60: 15 + 45 + 65 = 125.
    float length = items().empty() ? 0 : 2 * m_endSpace - m_margin;
    for (const auto& each : items())
        length += along(each->boundingBox().size()) + m_margin;
    setContentSize(vertical ? Size(0, length) : Size(length, 0));

    const Size room = content().size();
    const float share = shareOf(m_gravity);
    float start = m_endSpace;
    for (const auto& each : items()) {
        const Rect box = each->boundingBox();
        // y grows upwards, so the first item of a vertical list goes to the top: in a room 125
        // high, an item of 40 after an end space of 10 sits at 75. The same reason turns the share
        // round for horizontal lists.
        const Vec2 corner = vertical ? Vec2((room.width - box.width) * share, room.height - start - box.height)
                                     : Vec2(start, (room.height - box.height) * (1 - share));
        // Adds the offset from the box's corner to the node's position, so that the box lands on
        // the corner whatever the anchor.
        each->setPosition(corner + (each->position() - box.origin()));
        start += along(box.size()) + m_margin;
    }
}

// Items may have changed size since the last frame, so they are placed before the scrolling goes
// on.
void ListView::update(float seconds)
{
    layOutItems();
    ScrollView::update(seconds);
}

PageView::PageView(Size size) : ListView(size, Direction::Horizontal)
{
    setBounce(true);
}

void PageView::scrollToPage(size_t index)
{
    turnTo(index, kTurnSeconds);
}

void PageView::jumpToPage(size_t index)
{
    turnTo(index, 0);
}

// Picks the first page whose right edge lies beyond the node's centre. Past the last page the
// index is out of range and turnTo ignores it.
void PageView::reveal(const Node& node)
{
    const float x = content().convertFromWorld(node.worldBox().center()).x;
    const auto page = std::ranges::find_if(items(), [x](const auto& each) { return x < each->boundingBox().maxX(); });
    jumpToPage(static_cast<size_t>(page - items().begin()));
}

void PageView::scrolled()
{
    // The current page may have been removed.
    if (m_current >= itemCount())
        m_current = itemCount() > 0 ? itemCount() - 1 : 0;
}

void PageView::dragEnded(float distance)
{
    // Without a threshold of its own, a page 400 wide turns after a drag of 100. A shorter drag
    // scrolls back to the current page.
    const bool turns = std::abs(distance) >= m_threshold.value_or(size().width * kTurnShare);
    turnBy(!turns ? 0 : distance > 0 ? 1 : -1);
}

void PageView::wheelTurned(float notches)
{
    if (!isMoving() && notches != 0)
        turnBy(notches < 0 ? 1 : -1);
}

void PageView::turnBy(int pages)
{
    if (itemCount() == 0) {
        scrollToStart(kTurnSeconds);
        return;
    }
    const int last = static_cast<int>(itemCount()) - 1;
    // The sum is signed because page 0 less 1 would wrap round as a size_t.
    scrollToPage(static_cast<size_t>(std::clamp(static_cast<int>(m_current) + pages, 0, last)));
}

void PageView::turnTo(size_t index, float seconds)
{
    if (index >= itemCount())
        return;
    // Brings the boxes up to date first, as the scroll target is read from them.
    layOutItems();
    scrollTo(item(index)->boundingBox().x, seconds);
    // The current page is stored before the callback runs, and a return to the same page is not
    // reported.
    if (std::exchange(m_current, index) != index)
        notify(m_onTurn, index);
}

} // namespace engine::ui
