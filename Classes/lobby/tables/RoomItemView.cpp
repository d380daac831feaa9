/*
 * Shows one room as a card and reports it when tapped. The constructor lays the card out and fills
 * it once from the room list. A tap runs press, whose animation ends in select, and select stores
 * the room's index and notifies the owner.
 */
#include "lobby/tables/RoomItemView.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Caches.h"
#include "engine/Files.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "lobby/Controls.h"

using namespace engine;

namespace lobby {
namespace {

constexpr int kAntiCheatGrade = 10;

} // namespace

// Amounts are scaled by size: 9,999 stays plain, 1,234,567 becomes "123.46万游戏币" and 250,000,000
// becomes "2.50亿游戏币".
std::string entryScoreText(int64_t score)
{
    constexpr int64_t kWan = 10'000;
    constexpr int64_t kYi = 100'000'000;
    if (score >= kYi)
        return format("%.2f亿游戏币", static_cast<float>(score) / kYi);
    if (score >= kWan)
        return format("%.2f万游戏币", static_cast<float>(score) / kWan);
    return std::to_string(score) + "游戏币";
}

CRoomItemView::CRoomItemView(const RoomItemStyle& style, size_t index, UILayer& notify)
    : m_style(style), m_index(index), m_notify(notify)
{
    setName("room_" + std::to_string(index));
    ui::addLayout(*this, "plaza/RoomItem.csb");
    auto& button = ui::get<ui::Button>(*this, "roombg");
    // Touches pass through to the list beneath, so a drag can start on a card; isTap then keeps
    // such a drag from choosing the room.
    button.setSwallowTouches(false);
    button.onClick([this, &button] {
        if (isTap(button.touch()))
            press();
    });
    if (style.rearranged) {
        ui::get(*this, "Text_6").setVisible(false);
        ui::get(*this, "roomtype").setPosition({4, 60.5});
        ui::get(*this, "ruchang").setPosition({16, -27.16});
        ui::get(*this, "zaixian").setPosition({52.38, -56.1672});
    }
    // The index is not checked here, so the caller must pass one within gameRooms.
    refresh(*HallDataMgr::getInstance().gameRooms[index]);
}

void CRoomItemView::refresh(const tagGameServer& room)
{
    // The background uses only the two lowest bits of the grade, the type picture all of it: grade
    // 10 gives room_2.png and room_type_10.png.
    const std::string picture = format("%sroom_%d.png", m_style.pictureFolder, room.grade & 3);
    ui::get<ui::Button>(*this, "roombg").setPictures(picture, picture, picture);
    setType(room.grade);

    // Widened to 64 bits so that the sum of the two counts cannot wrap.
    uint64_t online = uint64_t{room.onlineCount} + room.secondOnlineCount;
    if (m_style.countsKnownUsers)
        online = std::max<uint64_t>(online, HallDataMgr::getInstance().users.size());
    ui::setText(*this, "difen", std::to_string(room.cellScore) + "倍");
    ui::setText(*this, "ruchang", entryScoreText(room.minimumScore));
    ui::setText(*this, "zaixian", std::to_string(online) + "人");
}

void CRoomItemView::setType(int grade)
{
    const std::string picture = format("%sroom_type_%d.png", m_style.pictureFolder, grade);
    // If the picture is neither in a loaded sheet nor a file, the sprite keeps the one it has.
    if (frames().find(picture) || files().exists(picture))
        ui::get<Sprite>(*this, "roomtype").setPicture(picture);
    ui::get(*this, "anticheating").setVisible(grade == kAntiCheatGrade);
}

void CRoomItemView::press()
{
    // A second tap during the animation cancels the first together with its pending select, so the
    // room is reported once.
    stopAllActions();
    runAction(act::sequence(act::scaleTo(0.1f, 1.05f), act::scaleTo(0.1f, 1), [this] { select(); }));
}

void CRoomItemView::select()
{
    const std::vector<RoomPtr>& rooms = HallDataMgr::getInstance().gameRooms;
    // Checked again because the room list may have shrunk since the card was built.
    if (m_index >= rooms.size())
        return;
    GameDataMgr::getInstance().setEnterRoom(static_cast<int>(m_index));
    m_notify.uiMsg(UIMsgClass::Plaza, static_cast<int>(PlazaMsg::RoomChosen), rooms[m_index]);
}

} // namespace lobby
