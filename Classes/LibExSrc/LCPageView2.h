#pragma once

#include "LibExSrc/PagedView.h"

class LCPageView2;

/// Makes and fills the pages of an LCPageView2.
class LCPageView2DataSource {
public:
    virtual ~LCPageView2DataSource() = default;
    virtual std::shared_ptr<engine::Node> getPageAt(int index) = 0;
    virtual void refreshPageAt(engine::Node& page, int index) = 0;
    virtual engine::Size pageSizeAtIndex(LCPageView2& view, int index) = 0;
    virtual int numberOfPageInPageView(LCPageView2& view) = 0;
};

/// Hears of the page that a view sets out for, also when it only snaps back.
class LCPageView2Delegate {
public:
    virtual ~LCPageView2Delegate() = default;
    virtual void didScrollToPage(engine::Node& /*page*/, int /*index*/) {}
};

/// A clipping page view that builds its pages when they are first needed. It owns neither source nor delegate.
class LCPageView2 : public PagedView {
public:
    /// Only the size of `view` is used.
    LCPageView2(LCPageView2DataSource& source, const engine::Rect& view, const engine::Rect& touchArea, float pageWidth,
                std::shared_ptr<engine::Node> container = nullptr);
    static std::shared_ptr<LCPageView2> createPageView(LCPageView2DataSource& source, const engine::Rect& view,
                                                       const engine::Rect& touchArea, float pageWidth,
                                                       std::shared_ptr<engine::Node> container = nullptr);

    void setPageDelegate(LCPageView2Delegate* delegate) { m_delegate = delegate; }
    /// Whether the view takes touches. At first it does not.
    bool getInvalide() const { return m_takesTouches; }
    void setInvalide(bool takesTouches) { m_takesTouches = takesTouches; }

    /// Has the source fill a page again.
    void updatePageAtIndex(int index);

protected:
    void init() override;
    int pageCount() override { return m_source.numberOfPageInPageView(*this); }
    engine::Node* pageAtIndex(int index) override;
    void didScroll(engine::Node& page, int index) override;
    bool acceptsTouches() const override { return m_takesTouches; }
    void willDrag(eTouchMoveDir direction) override;

private:
    void buildPage(int index);
    int indexFromOffset(float firstPageX, eTouchMoveDir direction);

    LCPageView2DataSource& m_source;
    LCPageView2Delegate* m_delegate = nullptr;
    bool m_takesTouches = false;
};
