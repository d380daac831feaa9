#pragma once

#include "core/UIBase.h"
#include "lobby/tables/PlazaTraits.h"

namespace lobby {

/// The gold needed to enter a room, in 万 or 亿 where it is large.
std::string entryScoreText(int64_t score);

/// One room's card in a table game's lobby. A tap plays a short press and then reports the room.
class CRoomItemView : public UINode {
public:
    /// `index` is the room's place among the current game's rooms.
    CRoomItemView(const RoomItemStyle& style, size_t index, UILayer& notify);

private:
    void refresh(const tagGameServer& room);
    void setType(int grade);
    void press();
    void select();

    const RoomItemStyle& m_style;
    size_t m_index;
    UILayer& m_notify;
};

} // namespace lobby
