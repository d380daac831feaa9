/*
 * Gives each page an empty item at first and fills only those around the current page with desk
 * cells. A turn drops the far cells, clears the kept ones, adds the missing ones and only then
 * calls the owner. m_desks holds plain pointers, so a cell and its entry must go together.
 */
#include "lobby/desks/DeskPages.h"

#include "DataMgrSrc/HallDataMgr.h"

using namespace engine;

namespace lobby {

DeskPages::DeskPages(const DeskListTraits& traits, SeatTapped seatTapped, std::function<void()> turned)
    : PageView(traits.paging.size), m_traits(traits), m_seatTapped(std::move(seatTapped)),
      m_tableCount(std::min<size_t>(HallDataMgr::getInstance().room.tableCount, kMaxTables))
{
    setAnchor(kAnchorCenter);
    setPosition(traits.paging.center);
    if (traits.paging.turnThreshold)
        setTurnThreshold(*traits.paging.turnThreshold);
    // Rounds up: 10 tables at 3 per page start pages at 0, 3, 6 and 9, which makes four.
    for (size_t table = 0; table < m_tableCount; table += desksPerPage())
        addPage();
    pageViewEvent();
    onTurn([this, turned = std::move(turned)](size_t) {
        pageViewEvent();
        turned();
    });
}

DeskCell* DeskPages::desk(TableId table) const
{
    const auto found = m_desks.find(table);
    return found == m_desks.end() ? nullptr : found->second;
}

void DeskPages::pageViewEvent()
{
    // The page number is unsigned, so 0 must not be decremented. On page 4 with 3 desks per page,
    // tables 9 to 17 stay.
    const size_t first = currentPage() > 0 ? currentPage() - 1 : 0;
    const size_t last = currentPage() + 1;
    std::erase_if(m_desks, [&](const auto& entry) {
        const size_t page = entry.first / desksPerPage();
        const bool far = page < first || page > last;
        if (far)
            entry.second->removeFromParent();
        return far;
    });
    for (const auto& [id, cell] : m_desks) {
        cell->clearUser();
        cell->updateStatus();
    }
    for (size_t page = first; page <= last && page < itemCount(); ++page)
        fillPage(page);
}

void DeskPages::fillPage(size_t page)
{
    for (size_t slot = 0; slot < desksPerPage(); ++slot) {
        const auto id = static_cast<TableId>(page * desksPerPage() + slot);
        // With 10 tables at 3 per page, the last page also gets desks 10 and 11 when fillsLastPage
        // is set.
        if (m_desks.contains(id) || (id >= m_tableCount && !m_traits.paging.fillsLastPage))
            continue;
        auto& cell = item(page)->add<DeskCell>(m_traits.desk, id, [this, id](Chair chair) { m_seatTapped(id, chair); });
        cell.setPosition(m_traits.paging.place(static_cast<int>(slot), size(), cell.size().height));
        m_desks[id] = &cell;
    }
}

} // namespace lobby
