/*
 * Places the table views of one group in a grid and redraws them from the table manager's data.
 * Views are kept by table id and reused until the page is cleared.
 */
#include "lobby/tables/TablePageItem.h"

#include "DataMgrSrc/TableMgr.h"
#include "lobby/tables/TableItemView.h"

using namespace engine;

namespace lobby {
namespace {

constexpr int kRows = 3;

} // namespace

TablePageItem::TablePageItem(const TableItemStyle& style, int pageIndex, UILayer& notify)
    : m_style(style), m_pageIndex(pageIndex), m_notify(notify)
{
    setSize({900, 500});
}

void TablePageItem::refreshTablePage()
{
    const std::vector<tagTableItem> tables = TableMgr::getInstance().getTableGroupByIndex(m_pageIndex);
    const Rect touchArea(kTablePageArea.origin(), {m_style.touchWidth, kTablePageArea.height});
    for (int slot = 0; slot < std::ssize(tables) && slot < kRows * m_style.columns; ++slot) {
        const tagTableItem& table = tables[slot];
        // A new id gets a null entry here, which the next step fills at once, so no null stays in
        // the map.
        TableItemView*& view = m_views[table.id];
        if (!view)
            view = &addAt<TableItemView>({.position = placeOf(slot)}, m_style, table.id, touchArea, m_notify);
        view->refreshTableItem(table);
    }
}

void TablePageItem::refreshTableInfo(TableId table)
{
    const tagTableItem* item = TableMgr::getInstance().getTableItemById(table);
    if (item && m_views.contains(table))
        m_views[table]->refreshTableItem(*item);
}

void TablePageItem::clear()
{
    // The map points at the children, so both are emptied together.
    m_views.clear();
    removeAllChildren();
}

Vec2 TablePageItem::placeOf(int slot) const
{
    // With two columns, slot 3 lies at x = 300 + 500 = 800 and y = 400 - 150 = 250.
    const int x = m_style.columns == 1 ? 568 : 300 + 500 * (slot % m_style.columns);
    return {x, 400 - 150 * (slot / m_style.columns)};
}

} // namespace lobby
