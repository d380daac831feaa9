/*
 * Asks a data source for pages as they are needed: pageAtIndex builds a page on the first request
 * and has the source fill it on every request. PagedView does the sliding, and before the pages
 * follow the finger, willDrag readies the neighbour on the side that is coming into view.
 */
#include "LibExSrc/LCPageView2.h"

using namespace engine;

LCPageView2::LCPageView2(LCPageView2DataSource& source, const Rect& view, const Rect& touchArea, float pageWidth,
                         std::shared_ptr<Node> container)
    : PagedView(touchArea, pageWidth, std::move(container)), m_source(source)
{
    setSize(view.size());
    setTouchListener(dragListener());
}

std::shared_ptr<LCPageView2> LCPageView2::createPageView(LCPageView2DataSource& source, const Rect& view,
                                                         const Rect& touchArea, float pageWidth,
                                                         std::shared_ptr<Node> container)
{
    return make<LCPageView2>(source, view, touchArea, pageWidth, std::move(container));
}

void LCPageView2::init()
{
    updatePageAtIndex(0);
    // PagedView measures its drag limits on the first and last built pages, so both ends are built
    // at the start.
    updatePageAtIndex(pageCount() - 1);
}

void LCPageView2::updatePageAtIndex(int index)
{
    if (index >= 0 && index < pageCount())
        pageAtIndex(index);
}

Node* LCPageView2::pageAtIndex(int index)
{
    if (!builtPages().contains(index))
        buildPage(index);
    const auto found = builtPages().find(index);
    if (found == builtPages().end())
        return nullptr;
    m_source.refreshPageAt(*found->second, index);
    return found->second;
}

void LCPageView2::buildPage(int index)
{
    const auto page = m_source.getPageAt(index);
    if (!page)
        return;
    // Placing every page from the first keeps the row even in whatever order pages are built.
    const float start = builtPages().contains(0) ? builtPages().at(0)->position().x : 0;
    // With page 0 dragged to -300 and pages 300 wide, page 2 lands at 300.
    addPage(index, page, start + float(index) * m_source.pageSizeAtIndex(*this, index).width);
}

void LCPageView2::didScroll(Node& page, int index)
{
    if (m_delegate)
        m_delegate->didScrollToPage(page, index);
}

void LCPageView2::willDrag(eTouchMoveDir direction)
{
    // The base does not call this while no page is built, so there is a first entry.
    updatePageAtIndex(indexFromOffset(builtPages().begin()->second->position().x, direction));
}

int LCPageView2::indexFromOffset(float firstPageX, eTouchMoveDir direction)
{
    // With a width of 320 and the first page at -640, two pages have passed: Left gives page 3, if
    // there is one, and Right page 1.
    const int passed = std::abs(int(firstPageX)) / std::max(int(size().width), 1);
    return direction == eTouchMoveDir::Left ? std::min(passed + 1, pageCount() - 1) : std::max(passed - 1, 0);
}
