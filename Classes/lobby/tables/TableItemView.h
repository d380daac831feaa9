#pragma once

#include "core/UIBase.h"
#include "lobby/tables/PlazaTraits.h"

class ClipText;
struct tagTableItem;

namespace lobby {

/// One table of the table list, with its seats and the players on them.
class TableItemView : public UINode {
public:
    /// Taps on seats are reported to `notify` when they end inside `touchArea`.
    TableItemView(const TableItemStyle& style, TableId id, const engine::Rect& touchArea, UILayer& notify);

    void refreshTableItem(const tagTableItem& table);

private:
    struct Seat {
        engine::Vec2 position;
        engine::Node* readyMark = nullptr;
        ClipText* name = nullptr;
        engine::Ref<> head;
        /// Whose head is shown.
        uint32_t userId = 0;
    };

    void addSeat(Chair chair);
    void refreshTableUser(Seat& seat, const UserData& user);
    void removeUser(Seat& seat);
    void touchEvent(Chair chair, const engine::Touch& touch);

    const TableItemStyle& m_style;
    TableId m_id;
    engine::Rect m_touchArea;
    UILayer& m_notify;
    engine::Node& m_root;
    std::vector<Seat> m_seats;
};

} // namespace lobby
