/*
 * Supplies a page view with one page for each table group and follows which page is current. The
 * view fetches pages through getPageAt and reports a turn through didScrollToPage, which requests
 * the users and redraws the page. Changes to tables reach the current page alone; the others catch
 * up when they are turned to.
 */
#include "lobby/tables/TableListLayer.h"

#include "DataMgrSrc/TableMgr.h"
#include "lobby/tables/TablePageItem.h"

using namespace engine;

namespace lobby {

TableListLayer::TableListLayer(const TableItemStyle& style, UILayer& notify) : m_style(style), m_notify(notify)
{
    setVisible(false);
}

void TableListLayer::refreshTableList()
{
    // The page pointers do not own their pages, so they are dropped together with the view.
    m_pageView.remove();
    m_pages.clear();
    m_currentPage = nullptr;

    m_pageView = addChild(LCPageView2::createPageView(*this, kTablePageArea, kTablePageArea, kTablePageArea.width));
    m_pageView->setPageDelegate(this);
    m_pageView->setInvalide(true);
    m_pageView->scrollToPage(m_pageView->getCurPage());
}

void TableListLayer::refreshCurrentPageInfo()
{
    if (m_currentPage)
        m_currentPage->refreshTablePage();
}

void TableListLayer::refreshTableInfo(TableId table)
{
    if (m_currentPage)
        m_currentPage->refreshTableInfo(table);
}

void TableListLayer::showTableList(bool show)
{
    setVisible(show);
    enableTableList(show);
}

void TableListLayer::enableTableList(bool enable)
{
    // Despite its name, setInvalide takes true to let the pages turn.
    if (m_pageView)
        m_pageView->setInvalide(enable);
}

std::shared_ptr<Node> TableListLayer::getPageAt(int index)
{
    auto page = make<TablePageItem>(m_style, index, m_notify);
    m_pages[index] = page.get();
    return page;
}

void TableListLayer::refreshPageAt(Node&, int index)
{
    // A page that still has views is left alone here.
    if (TablePageItem& page = *m_pages.at(index); page.isEmpty())
        page.refreshTablePage();
}

Size TableListLayer::pageSizeAtIndex(LCPageView2&, int)
{
    return kTablePageArea.size();
}

int TableListLayer::numberOfPageInPageView(LCPageView2&)
{
    return TableMgr::getInstance().getTableGroupCount();
}

void TableListLayer::didScrollToPage(Node&, int index)
{
    auto& tables = TableMgr::getInstance();
    m_currentPage = m_pages.at(index);
    // The id of the page's first table: page 2 with six tables to a page starts at table 12.
    requestUsersOfPage(static_cast<TableId>(index * tables.getPageGroupCount()));
    tables.setCurrentGroup(index);
    m_currentPage->refreshTablePage();
    for (const auto& [other, page] : m_pages) {
        // On page 3, pages 2 to 4 keep their views.
        if (std::abs(other - index) > 1)
            page->clear();
    }
}

} // namespace lobby
