#pragma once

#include "lobby/tables/PlazaTraits.h"

#include <map>

namespace lobby {

class TableItemView;

/// Where on the screen the pages lie.
constexpr engine::Rect kTablePageArea{0, 30, 1136, 500};

/// One page of the table list: the views of one of the table manager's groups.
class TablePageItem : public engine::Node {
public:
    TablePageItem(const TableItemStyle& style, int pageIndex, UILayer& notify);

    /// Shows the group's tables as they are now, as many as the page has places for.
    void refreshTablePage();
    void refreshTableInfo(TableId table);

    /// An empty page has no views until it is refreshed.
    bool isEmpty() const { return m_views.empty(); }
    void clear();

private:
    engine::Vec2 placeOf(int slot) const;

    const TableItemStyle& m_style;
    int m_pageIndex;
    UILayer& m_notify;
    std::map<TableId, TableItemView*> m_views;
};

} // namespace lobby
