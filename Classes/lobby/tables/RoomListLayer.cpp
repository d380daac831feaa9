/*
 * Lists the current game's rooms in a horizontal table view, two cards to a column. Cards are
 * built from HallDataMgr's room list whenever the view fills a cell, so new online counts are
 * shown by reloading the view.
 */
#include "lobby/tables/RoomListLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/ui/TableView.h"
#include "lobby/tables/RoomItemView.h"

using namespace engine;

namespace lobby {
namespace {

constexpr Size kViewSize{1000, 400};
constexpr Size kColumnSize{500, 400};
constexpr std::array kCardOffsets{Vec2(0, 90), Vec2(0, -90)};
constexpr float kPollSeconds = 20;

size_t roomCount()
{
    return HallDataMgr::getInstance().gameRooms.size();
}

} // namespace

RoomListLayer::RoomListLayer(const RoomItemStyle& style, UILayer& notify) : m_style(style), m_notify(notify)
{
    // The column count is rounded up: five rooms give (5 + 2 - 1) / 2 = 3 columns, and no rooms
    // give none.
    const ui::TableView::Source columns{
        .cellSize = kColumnSize,
        .count = [] { return (roomCount() + kCardOffsets.size() - 1) / kCardOffsets.size(); },
        .fill = [this](Node& cell, size_t column) { tableCellAtIndex(cell, column); },
    };
    m_view = &addAt<ui::TableView>({.name = "room_list"}, kViewSize, ui::Direction::Horizontal, columns);
    m_view->reloadData();
    // The first answer may come while the lobby is still sliding in.
    keepOnStage(handleOnlineCounts([this] { m_view->reloadData(); }));
    if (style.pollsOnline) {
        // Asks once immediately, since the first scheduled call comes only after the interval.
        sendOnline();
        schedule("updateOnline", kPollSeconds, sendOnline);
    }
}

void RoomListLayer::show(bool shown)
{
    setVisible(shown);
    if (shown)
        m_view->reloadData();
}

void RoomListLayer::tableCellAtIndex(Node& cell, size_t column)
{
    // Column 2 starts at room 4; with five rooms its second place stays empty.
    size_t index = column * kCardOffsets.size();
    for (const Vec2 offset : kCardOffsets) {
        if (index < roomCount())
            cell.addAt<CRoomItemView>({.position = kColumnSize.center() + offset}, m_style, index++, m_notify);
    }
}

} // namespace lobby
