/*
 * Sets a ready list of pages side by side when it is built and leaves dragging and snapping to
 * PagedView; the page it sets out for is passed on to the delegate, if one is set.
 */
#include "LibExSrc/LCPageView.h"

using namespace engine;

LCPageView::LCPageView(Pages pages, const Rect& touchArea, float pageWidth, std::shared_ptr<Node> container)
    : PagedView(touchArea, pageWidth, std::move(container)), m_pageList(std::move(pages))
{
    setClipping(false);
    for (int index = 0; const auto& page : m_pageList) {
        // With a width of 300, page 2 stands at x 600.
        addPage(index, page, float(index) * pageWidth);
        ++index;
    }
}

std::shared_ptr<LCPageView> LCPageView::createPageView(Pages pages, const Rect& touchArea, float pageWidth,
                                                       std::shared_ptr<Node> container)
{
    return make<LCPageView>(std::move(pages), touchArea, pageWidth, std::move(container));
}

void LCPageView::onEnter()
{
    constexpr int kBeforeNodes = -1;
    keepOnStage(input().listenTouch(kBeforeNodes, dragListener()));
}

void LCPageView::didScroll(Node& page, int index)
{
    if (m_delegate)
        m_delegate->didScrollToPage(page, index);
}
