#pragma once

#include "core/Records.h"
#include "engine/Token.h"

#include <map>

/// One table of the list.
struct tagTableItem : tagTableStatus {
    static constexpr size_t kSeats = 6;

    TableId id = kNoTable;
    std::array<tagTableUserInfo, kSeats> seats;
};

enum class enTableCode { Grouped = 100, TableChanged = 101, SeatChanged = 102 };

/// What the lobby must redraw; it finds the new content in the table's item.
struct TableChange {
    enTableCode code{};
    TableId table = kNoTable;
    Chair chair = kNoChair;
};

/// The tables and seats of the room, cut into pages, for the games whose lobby lists them. The room's handlers feed it.
/// An item lasts until the list is reset, so keep ids rather than pointers.
class TableMgr {
public:
    static constexpr int kNoGroup = -1;

    static TableMgr& getInstance();

    /// Told of every regrouping, and of changes on the current page.
    engine::Token setCallback(std::function<void(const TableChange&)> callback);
    int getCurrentGroup() const { return m_currentGroup; }
    void setCurrentGroup(int index) { m_currentGroup = index; }
    /// Tables per page.
    int getPageGroupCount() const { return m_tablesPerPage; }

    bool haveTableList() const;
    const tagTableItem* getTableItemById(TableId id) const;
    int getTableCount() const { return static_cast<int>(m_tables.size()); }
    int getTableGroupCount() const { return static_cast<int>(m_groups.size()); }
    /// Copies of that page's tables; none for a page that does not exist.
    std::vector<tagTableItem> getTableGroupByIndex(int index) const;
    bool isTableInGroup(TableId id, int index) const;
    bool isTableLocked(TableId id) const;
    bool isTableValid(TableId id) const { return m_tables.contains(id); }

    /// Does nothing for a table that is already listed.
    void addTableItem(const tagTableStatus& status, TableId id);
    /// False for a table that is not listed.
    bool updateTableItem(const tagTableStatus& status, TableId id);
    /// Moves the user to that seat, or to none. False when no seat changed.
    bool updateTableItem(const tagTableUserInfo& seat);
    void grouping();
    void resetList();

private:
    std::span<const TableId> group(int index) const;
    void vacate(const tagTableUserInfo& seat);
    void report(const TableChange& change) const;

    int m_currentGroup = kNoGroup;
    int m_tablesPerPage = 1;
    engine::Slot<const TableChange&> m_callback;
    std::map<TableId, tagTableItem> m_tables;
    std::vector<std::vector<TableId>> m_groups;
    std::map<uint32_t, tagTableUserInfo> m_seatOfUser;
};
