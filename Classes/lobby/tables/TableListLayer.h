#pragma once

#include "LibExSrc/LCPageView2.h"
#include "core/UIBase.h"
#include "lobby/tables/PlazaTraits.h"

namespace lobby {

class TablePageItem;

/// The table manager's tables, page by page. Only the current page follows changes, and only it and its neighbours
/// hold table views.
class TableListLayer : public engine::Layer, public LCPageView2Delegate, public LCPageView2DataSource {
public:
    /// It starts hidden. The tables report to `notify`.
    TableListLayer(const TableItemStyle& style, UILayer& notify);

    /// Builds the pages anew and turns to the first.
    void refreshTableList();
    void refreshCurrentPageInfo();
    /// Redraws a table with its seats, if it is on the current page.
    void refreshTableInfo(TableId table);
    void showTableList(bool show);
    /// Whether the pages can be turned.
    void enableTableList(bool enable);

    std::shared_ptr<engine::Node> getPageAt(int index) override;
    void refreshPageAt(engine::Node& page, int index) override;
    engine::Size pageSizeAtIndex(LCPageView2& view, int index) override;
    int numberOfPageInPageView(LCPageView2& view) override;
    void didScrollToPage(engine::Node& page, int index) override;

private:
    const TableItemStyle& m_style;
    UILayer& m_notify;
    engine::Ref<LCPageView2> m_pageView;
    std::map<int, TablePageItem*> m_pages;
    TablePageItem* m_currentPage = nullptr;
};

} // namespace lobby
