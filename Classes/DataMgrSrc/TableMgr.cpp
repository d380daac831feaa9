/*
 * Keeps the room's tables by id, the seat of each user and the division into pages. RoomHandlers
 * fills it by resetList, addTableItem for each table and then grouping; later updates change
 * single items. Changes are reported only for the page that the lobby has set as current, while a
 * regrouping is always reported.
 */
#include "DataMgrSrc/TableMgr.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Runtime.h"

#include <ranges>

namespace {

// Both limits matter: with 4 chairs in the room chair 4 is refused although the array has it, and
// with 8 chairs 6 is refused because the array ends at 5.
bool isRealChair(Chair chair)
{
    return chair < tagTableItem::kSeats && chair < HallDataMgr::getInstance().room.chairsPerTable;
}

} // namespace

TableMgr& TableMgr::getInstance()
{
    return engine::service<TableMgr>();
}

engine::Token TableMgr::setCallback(std::function<void(const TableChange&)> callback)
{
    return m_callback.set(std::move(callback));
}

bool TableMgr::haveTableList() const
{
    return HallDataMgr::getInstance().haveTableList;
}

const tagTableItem* TableMgr::getTableItemById(TableId id) const
{
    const auto found = m_tables.find(id);
    return found == m_tables.end() ? nullptr : &found->second;
}

std::vector<tagTableItem> TableMgr::getTableGroupByIndex(int index) const
{
    std::vector<tagTableItem> items;
    for (const TableId id : group(index))
        items.push_back(m_tables.at(id));
    return items;
}

bool TableMgr::isTableInGroup(TableId id, int index) const
{
    // The search needs ascending ids, which grouping provides by walking the ordered map.
    return std::ranges::binary_search(group(index), id);
}

bool TableMgr::isTableLocked(TableId id) const
{
    const tagTableItem* item = getTableItemById(id);
    return item && item->locked;
}

void TableMgr::addTableItem(const tagTableStatus& status, TableId id)
{
    m_tables.try_emplace(id, tagTableItem{status, id});
}

bool TableMgr::updateTableItem(const tagTableStatus& status, TableId id)
{
    if (!isTableValid(id))
        return false;
    // Only the status part is assigned, so the id and the seats survive.
    static_cast<tagTableStatus&>(m_tables.at(id)) = status;
    report({enTableCode::TableChanged, id});
    return true;
}

bool TableMgr::updateTableItem(const tagTableUserInfo& seat)
{
    const bool takesSeat = isTableValid(seat.table);
    // A bad chair is refused before anything changes, so the user keeps the old seat.
    if (takesSeat && !isRealChair(seat.chair))
        return false;

    const auto old = m_seatOfUser.extract(seat.userId);
    const bool leavesSeat = old && (old.mapped().table != seat.table || old.mapped().chair != seat.chair);
    if (leavesSeat)
        vacate(old.mapped());
    if (takesSeat) {
        m_tables.at(seat.table).seats[seat.chair] = seat;
        m_seatOfUser[seat.userId] = seat;
    }

    // Reports follow after both seats are written, so the callback sees the finished move.
    if (leavesSeat)
        report({enTableCode::SeatChanged, old.mapped().table, old.mapped().chair});
    if (takesSeat)
        report({enTableCode::SeatChanged, seat.table, seat.chair});
    return leavesSeat || takesSeat;
}

void TableMgr::grouping()
{
    // With 10 tables and 4 per page the pages hold 4, 4 and 2. A setting of 0 would never match a
    // page's size and put all tables on one page.
    m_tablesPerPage = std::max(HallDataMgr::getInstance().tablesPerPage, 1);
    m_groups.clear();
    for (const TableId id : std::views::keys(m_tables)) {
        if (m_groups.empty() || std::ssize(m_groups.back()) == m_tablesPerPage)
            m_groups.emplace_back();
        m_groups.back().push_back(id);
    }
    m_callback({enTableCode::Grouped});
}

void TableMgr::resetList()
{
    m_tables.clear();
    m_groups.clear();
    // Remembered seats must go with the tables, because vacate looks up their table with at(),
    // which throws for a missing id.
    m_seatOfUser.clear();
}

std::span<const TableId> TableMgr::group(int index) const
{
    if (index < 0 || index >= getTableGroupCount())
        return {};
    return m_groups[index];
}

void TableMgr::vacate(const tagTableUserInfo& seat)
{
    // The next occupant may have been reported first.
    tagTableUserInfo& place = m_tables.at(seat.table).seats[seat.chair];
    // If B was reported in A's chair before A left, the place already carries B's id and is kept.
    if (place.userId == seat.userId)
        place = {};
}

void TableMgr::report(const TableChange& change) const
{
    if (isTableInGroup(change.table, m_currentGroup))
        m_callback(change);
}
