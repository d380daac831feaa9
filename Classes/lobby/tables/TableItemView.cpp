/*
 * Draws one table of the list from a layout file, with a button, a ready mark and a clipped name
 * for each seat. The constructor makes the seats once. refreshTableItem then changes what they
 * show, looking up each player by user id. Taps on a seat leave as messages to the notified layer,
 * and nothing in the view itself changes on a tap.
 */
#include "lobby/tables/TableItemView.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/TableMgr.h"
#include "LibExSrc/ClipText.h"
#include "core/HeaderRequest.h"
#include "engine/ui/Ui.h"
#include "lobby/Controls.h"

using namespace engine;

namespace lobby {
namespace {

constexpr float kHeadSize = 90;
constexpr Size kNameSize{87, 23};
constexpr int kNameFontSize = 14;

} // namespace

TableItemView::TableItemView(const TableItemStyle& style, TableId id, const Rect& touchArea, UILayer& notify)
    : m_style(style), m_id(id), m_touchArea(touchArea), m_notify(notify),
      m_root(ui::addLayout(*this, "plaza/TableItem.csb"))
{
    setName("desk_" + std::to_string(id));
    ui::setText(m_root, "tableId", std::to_string(id + 1));
    ui::get(m_root, "playing_sp").setZOrder(2);
    // The smaller number wins: with six chairs in the room and four slots in the style, four seats
    // are made, so m_seats can be shorter than the room's chair count.
    for (Chair chair = 0; chair < std::min(HallDataMgr::getInstance().chairsPerTable, style.seatSlots); ++chair)
        addSeat(chair);
}

void TableItemView::addSeat(Chair chair)
{
    // Chairs count from zero but the layout's nodes from one: chair 0 takes user1, ready1 and
    // name1.
    const std::string number = std::to_string(chair + 1);
    auto& button = ui::get<ui::Button>(m_root, "user" + number);
    button.setName("table_chair");
    button.setTag(chair);
    button.onClick([this, chair, &button] { touchEvent(chair, button.touch()); });
    if (!m_style.seatsAsLaidOut) {
        button.setNormalPicture(m_style.seatPicture);
        button.setSwallowTouches(false);
    }

    Node& readyMark = ui::get(m_root, "ready" + number);
    readyMark.setZOrder(1);
    if (m_style.readyMarkY)
        readyMark.setPositionY(*m_style.readyMarkY);

    auto& name =
        m_root.addAt<ClipText>({.position = ui::get(m_root, "name" + number).position()}, kNameSize, "", kNameFontSize);
    name.setAnchorPoint(kAnchorBottomLeft);
    name.setTextAnchorPoint(kAnchorCenter);
    name.setTextColor(m_style.nameColor);
    // Seats are added in chair order, so the index in m_seats is the chair number that
    // refreshTableItem uses.
    m_seats.push_back({button.position(), &readyMark, &name});
}

void TableItemView::refreshTableItem(const tagTableItem& table)
{
    for (size_t chair = 0; chair < m_seats.size(); ++chair) {
        const tagTableUserInfo& taken = table.seats[chair];
        Seat& seat = m_seats[chair];
        seat.readyMark->setVisible(taken.userId != 0 && taken.status == UserStatus::Ready);
        // If the player's data is not found, the seat keeps its name and head until a later
        // refresh.
        if (taken.userId == 0)
            removeUser(seat);
        else if (const UserPtr user = HallDataMgr::getInstance().getUserData(taken.userId))
            refreshTableUser(seat, *user);
    }
    ui::get(m_root, "lock_sp").setVisible(table.locked);
    ui::get(m_root, "playing_sp").setVisible(table.playing);
}

void TableItemView::refreshTableUser(Seat& seat, const UserData& user)
{
    seat.name->setString(user.nickName);
    // The exchange stores the new id and compares the old one, so the head is built again only
    // when another player sits here.
    if (std::exchange(seat.userId, user.userId) == user.userId)
        return;
    seat.head.remove();
    const auto head = user.userId == HallDataMgr::getInstance().userId
                          ? HeaderRequest::createOwn()
                          : HeaderRequest::createwithFaceID(user.faceId, static_cast<uint16_t>(user.customFaceId),
                                                            user.userId, user.gender);
    if (head)
        seat.head = addHead(m_root, seat.position, head, kHeadSize, m_style.seatPicture);
}

void TableItemView::removeUser(Seat& seat)
{
    seat.head.remove();
    seat.name->setString({});
    // With the id back at zero, the same player sitting down again counts as a change and gets a
    // head.
    seat.userId = 0;
}

void TableItemView::touchEvent(Chair chair, const Touch& touch)
{
    // A touch that was no tap, such as one that turns the page, reports nothing. A tap reports
    // TableTapped wherever it ends, and SeatChosen as well if it ends inside the touch area.
    if (!isTap(touch))
        return;
    m_notify.uiMsg(UIMsgClass::Plaza, static_cast<int>(PlazaMsg::TableTapped));
    if (m_touchArea.contains(touch.location))
        m_notify.uiMsg(UIMsgClass::Plaza, static_cast<int>(PlazaMsg::SeatChosen), SeatChoice{m_id, chair});
}

} // namespace lobby
