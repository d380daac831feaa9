#pragma once

#include "engine/ui/ListView.h"
#include "lobby/desks/DeskCell.h"

#include <map>

namespace lobby {

/// The room's desks, page by page. Only the current page and its two neighbours hold any.
class DeskPages : public engine::ui::PageView {
public:
    using SeatTapped = std::function<void(TableId, Chair)>;

    /// `turned` is called once another page has become the current one and shows empty seats.
    DeskPages(const DeskListTraits& traits, SeatTapped seatTapped, std::function<void()> turned);

    TableId firstTableOfPage() const { return static_cast<TableId>(currentPage() * desksPerPage()); }
    bool isOnCurrentPage(TableId table) const { return table / desksPerPage() == currentPage(); }
    /// Null for a desk that does not exist or is far from the current page.
    DeskCell* desk(TableId table) const;

private:
    size_t desksPerPage() const { return m_traits.paging.desksPerPage; }
    void pageViewEvent();
    void fillPage(size_t page);

    const DeskListTraits& m_traits;
    SeatTapped m_seatTapped;
    size_t m_tableCount;
    std::map<TableId, DeskCell*> m_desks;
};

} // namespace lobby
