/*
 * Draws one table of a desk list and keeps it in step with the table's status and users. The
 * constructor creates the seat buttons, whose number bounds the chairs that the user methods
 * accept, and ends with updateStatus, which can be called again when the status changes. An
 * occupied seat has a panel and a button that takes no touches; userEnter sets up that pair and
 * userLeave undoes it.
 */
#include "lobby/desks/DeskCell.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/HeaderRequest.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace lobby {
namespace {

constexpr int kTagLock = 0;
constexpr int kTagPlaying = 1;
// The panel of chair 3 has tag 13, which is how userLeave finds it. The seat tags from the style
// share the same parent, so they must keep clear of these.
constexpr int kTagFirstPanel = 10;
constexpr float kPanelHeight = 112;
constexpr char kSeatNameName[] = "seat_name";
constexpr char kPlayingPicture[] = "room_res/desk_playing.png";
constexpr char kIdlePicture[] = "room_res/desk_empty.png";

} // namespace

DeskCell::DeskCell(const DeskStyle& style, TableId id, std::function<void(Chair)> seatTapped)
    : Sprite(style.picture), m_style(style), m_id(id)
{
    setName("desk_" + std::to_string(id));
    addNumber();
    // A room with 8 chairs in a style for 6 gets 6 buttons, and users on chairs 6 and 7 are then
    // ignored.
    const int chairs = std::min(HallDataMgr::getInstance().room.chairsPerTable, style.mostChairs);
    for (Chair chair = 0; chair < chairs; ++chair) {
        auto& seat = addAt<ui::Button>({.position = at(seatX(chair), style.firstSeat.y),
                                        .tag = style.firstSeatTag + chair,
                                        .name = "chair_" + std::to_string(chair)},
                                       style.seatPictures[chair % 2]);
        seat.setPressedZoom(false);
        seat.onClick([seatTapped, chair] { seatTapped(chair); });
        m_seats.push_back(&seat);
    }
    if (style.playingMark == DeskStyle::PlayingMark::Middle)
        m_middle = &addAt<Sprite>({.position = at((seatX(0) + seatX(1)) / 2, 2)}, kIdlePicture);
    updateStatus();
}

void DeskCell::addNumber()
{
    const Place place{.position = at(m_style.numberX)};
    // Ids count from 0, so table 0 is shown as 1.
    const std::string number = std::to_string(m_id + 1);
    if (m_style.numberStrip)
        addAt<AtlasLabel>(place, number, m_style.numberStrip, Size(34, 47)).setAnchor(kAnchorCenter);
    else
        addAt<Label>(place, number, 20, Color{251, 252, 2}).setBold(true);
}

void DeskCell::updateStatus()
{
    const tagTableStatus status = HallDataMgr::getInstance().tableStatus(m_id);
    // Taken off before the test, so that repeated updates neither stack locks nor leave an old
    // one.
    removeChildByTag(kTagLock);
    if (status.locked)
        addAt<Sprite>({.position = at(m_style.lockX, -40), .tag = kTagLock}, "room_res/im_lock.png");

    // A middle mark stays and changes its picture, while an overlay exists only during play and is
    // removed and added anew.
    if (m_middle) {
        m_middle->setPicture(status.playing ? kPlayingPicture : kIdlePicture);
    } else if (m_style.playingMark == DeskStyle::PlayingMark::Overlay) {
        removeChildByTag(kTagPlaying);
        if (status.playing)
            addAt<Sprite>({.position = size().center(), .z = 3, .tag = kTagPlaying}, kPlayingPicture);
    }
}

void DeskCell::userEnter(const UserData& user, Chair chair)
{
    if (chair >= m_seats.size())
        return;
    // Clears a user already shown there. It also turns touches on, so it has to come before the
    // line that turns them off.
    userLeave(chair);
    m_seats[chair]->setTouchEnabled(false);

    Node& panel = addAt({.position = at(seatX(chair)), .tag = kTagFirstPanel + chair});
    panel.setSize({m_style.panelWidth, kPanelHeight});
    panel.setAnchor(kAnchorCenter);
    const float middle = m_style.panelWidth / 2;
    const auto head = HeaderRequest::createwithFaceID(user.faceId, static_cast<uint16_t>(user.customFaceId),
                                                      user.userId, user.gender);
    addHead(panel, {middle, 68}, head, m_style.headSize, m_style.headStencil);

    auto& name = panel.addAt<Label>({.position = {middle, 15}}, user.nickName, 18, kGreen);
    name.setName(kSeatNameName);
    name.setDimensions(m_style.nameSize);
    name.setAlignment(Align::Center);

    if (m_style.readyMark && user.status == UserStatus::Ready) {
        auto& mark = panel.addAt<Sprite>({.z = 1}, "room_res/desk_ready.png");
        // Half the width plus 1 keeps the mark's left edge 1 unit inside the panel: a mark 40 wide
        // gets x 21.
        mark.setPosition({mark.size().width / 2 + 1, 56});
    }
}

void DeskCell::userLeave(Chair chair)
{
    if (chair >= m_seats.size())
        return;
    removeChildByTag(kTagFirstPanel + chair);
    m_seats[chair]->setTouchEnabled(true);
}

void DeskCell::clearUser()
{
    for (Chair chair = 0; chair < m_seats.size(); ++chair)
        userLeave(chair);
}

} // namespace lobby
