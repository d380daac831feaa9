#pragma once

#include "LibExSrc/PagedView.h"

/// Hears of the page that an LCPageView sets out for.
class LCPageViewDelegate {
public:
    virtual ~LCPageViewDelegate() = default;
    virtual void didScrollToPage(engine::Node& /*page*/, int /*index*/) {}
};

/// A page view over a fixed list of pages. It does not clip, and sees touches before any node does, even while hidden.
class LCPageView : public PagedView {
public:
    using Pages = std::vector<std::shared_ptr<engine::Node>>;

    LCPageView(Pages pages, const engine::Rect& touchArea, float pageWidth,
               std::shared_ptr<engine::Node> container = nullptr);
    static std::shared_ptr<LCPageView> createPageView(Pages pages, const engine::Rect& touchArea, float pageWidth,
                                                      std::shared_ptr<engine::Node> container = nullptr);

    const Pages& getPageVec() const { return m_pageList; }
    void setPageDelegate(LCPageViewDelegate* delegate) { m_delegate = delegate; }

protected:
    void onEnter() override;
    int pageCount() override { return int(m_pageList.size()); }
    engine::Node* pageAtIndex(int index) override { return m_pageList[index].get(); }
    void didScroll(engine::Node& page, int index) override;

private:
    Pages m_pageList;
    LCPageViewDelegate* m_delegate = nullptr;
};
