#pragma once

#include "engine/Clipping.h"

/// The way the finger last moved. Right leads to earlier pages.
enum class eTouchMoveDir { None, Right, Left };

/// What the horizontal page views share: pages that follow the finger and then snap to a whole page. It does not
/// decide where the pages come from.
class PagedView : public engine::ClipRect {
public:
    /// Slides there in a quarter of a second. An index without a page is ignored.
    void scrollToPage(int index);
    /// Jumps there, spacing the pages a window apart.
    void setCurentPagePos(int index);

    int getCurPage() const { return m_currentPage; }
    bool isAutoScrolling() const { return m_remaining != 0; }

protected:
    /// The touch area lies in the parent's space. Without a container the view makes its own.
    PagedView(const engine::Rect& touchArea, float pageWidth, std::shared_ptr<engine::Node> container);

    virtual int pageCount() = 0;
    /// Null when the page cannot be made.
    virtual engine::Node* pageAtIndex(int index) = 0;
    virtual void didScroll(engine::Node& page, int index) = 0;
    virtual bool acceptsTouches() const { return true; }
    /// Called before the pages follow the finger.
    virtual void willDrag(eTouchMoveDir /*direction*/) {}

    engine::TouchListener dragListener();
    void addPage(int index, const std::shared_ptr<engine::Node>& page, float x);
    const std::map<int, engine::Node*>& builtPages() const { return m_pages; }
    void update(float seconds) override;

private:
    void drag(float deltaX);
    void release();
    void movePages(float deltaX);

    engine::Rect m_touchArea;
    float m_pageWidth;
    engine::Node& m_container;
    std::map<int, engine::Node*> m_pages;
    int m_currentPage = 0;
    float m_lastDelta = 0;
    bool m_outOfRange = false;
    float m_remaining = 0;
    float m_speed = 0;
};
