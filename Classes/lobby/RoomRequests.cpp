/*
 * Sends the lobbies' requests over the login and room connections and turns replies into changes
 * of HallDataMgr, which holds the state these functions share. sendOnline opens the login
 * connection and the handler from handleOnlineCounts closes it, so that handler has to be
 * registered before the reply arrives. rememberRoom has to run before resendTablePassword, which
 * tests the rule stored there.
 */
#include "lobby/RoomRequests.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "PublicSrc/UserService.h"

namespace lobby {
namespace {

enum class OnlineSub : uint16_t { Query = 300, Counts = 302 };
constexpr size_t kMostRoomsPerQuery = 1024;
// A server id and two counts, each of 16 bits.
constexpr size_t kOnlineRecordSize = 6;
constexpr size_t kRefusalTextOffset = 4;
/// Lets the pop-up show before the connection goes.
constexpr float kOutdatedCloseDelay = 0.1f;

HallDataMgr& data()
{
    return HallDataMgr::getInstance();
}

NetworkMgr& network()
{
    return NetworkMgr::getInstance();
}

void storeOnlineCounts(wire::Reader in)
{
    const size_t count = in.u16(0);
    // The packet's size bounds the loop as well as its count: 14 bytes that claim three records
    // yield those at 2 and 8, and the third is skipped because 14 + 6 exceeds the size.
    for (size_t i = 0, at = 2; i < count && at + kOnlineRecordSize <= in.size(); ++i, at += kOnlineRecordSize) {
        // The search goes on after a match, so every room with that server id is updated.
        for (const RoomPtr& room : data().allRooms) {
            if (room->serverId != in.u16(at))
                continue;
            room->onlineCount = in.u16(at + 2);
            room->secondOnlineCount = in.u16(at + 4);
        }
    }
}

} // namespace

void sendPacketWithUserLevelInfo(LevelQuery when)
{
    if (when == LevelQuery::Never || (when == LevelQuery::UnlessVisitor && data().loginType == LoginType::Visitor))
        return;
    network().sendUserService(UserServiceSub::QueryLevel, hall::deviceRequest());
}

void sendOnline()
{
    const std::vector<RoomPtr>& rooms = data().allRooms;
    // Three rooms make 2 + 2 * 3 = 8 bytes, with the ids at 2, 4 and 6. The cap also keeps the
    // count within its 16 bits, and rooms beyond it are not asked about.
    const size_t count = std::min(rooms.size(), kMostRoomsPerQuery);
    wire::Writer query(2 + 2 * count);
    query.u16(0, static_cast<uint16_t>(count));
    for (size_t i = 0; i < count; ++i)
        query.u16(2 + 2 * i, rooms[i]->serverId);
    network().connectLogin();
    network().sendData(Load_RoomList, OnlineSub::Query, query, Data_Load);
}

engine::Token handleOnlineCounts(std::function<void()> stored)
{
    const auto roomlistResult = [stored = std::move(stored)](uint16_t sub, wire::Reader in) {
        if (OnlineSub(sub) != OnlineSub::Counts)
            return;
        storeOnlineCounts(in);
        // The counts are in the room records by now, so the callback can read them.
        stored();
        network().Disconnect(Data_Load);
    };
    return network().registerloadfunction(Load_RoomList, roomlistResult);
}

void rememberRoom(const tagGameServer& room)
{
    data().clearUserData();
    // The assignment replaces the whole record, so a field not listed here, such as the
    // chairsPerTable that DeskCell reads, falls back to its default until it is set again.
    data().room = {.serverType = room.serverType,
                   .serverRule = room.serverRule,
                   .address = room.address,
                   .port = room.port,
                   .cellScore = room.cellScore};
}

// The handler keeps a reference to the screen, which therefore has to exist for as long as replies
// can reach the handler.
engine::Token handleRoomLogon(engine::Node& screen, std::function<void()> finished)
{
    const auto roomloginResult = [&screen, finished = std::move(finished)](uint16_t sub, wire::Reader in) {
        switch (RoomLoginSub(sub)) {
        case RoomLoginSub::Finished:
            finished();
            break;
        case RoomLoginSub::Failure:
            data().AddpopLayer("系统提示", in.tailText(kRefusalTextOffset), ModeType::Message);
            leaveRoom();
            break;
        case RoomLoginSub::OldVersion:
            data().AddpopLayer("系统提示", "当前版本不是最新版本，请升级到最新版本", ModeType::Message);
            screen.after(kOutdatedCloseDelay, leaveRoom);
            break;
        default:
            break;
        }
    };
    return network().registerroomfunction(Room_Login, roomloginResult);
}

bool isStanding()
{
    return !isAtTable(data().userStatus);
}

bool isAwaitedAtTable()
{
    return data().userStatus == UserStatus::Ready || data().userStatus == UserStatus::Playing;
}

void leaveRoom()
{
    network().Disconnect(Data_Room);
    data().bankRoute = BankRoute::Hall;
}

void resendTablePassword()
{
    data().readTablepass();
    if (!data().tablePassword.empty() && (data().room.serverRule & kRuleNoTablePassword) == 0)
        network().sendEncrypt(data().tablePassword);
}

// An empty password is sent too, unlike in resendTablePassword, which skips it.
void setTablePassword(const std::string& password)
{
    network().sendEncrypt(password);
    data().tablePassword = password;
    data().saveTablepass(password);
}

void requestUsersOfPage(TableId firstTable)
{
    constexpr uint32_t kEveryUser = 0xFFFF;
    network().sendRequestUserInfo(kEveryUser, firstTable);
}

void showEnteringGame()
{
    data().AddpopLayer("", "正在进入游戏。。。", ModeType::WaitText);
}

void requestQuickSeat()
{
    showEnteringGame();
    GameDataMgr::getInstance().randomSit();
}

bool requireGold()
{
    if (data().gold == 0)
        data().AddpopLayer("提示", "游戏币不足", ModeType::Message);
    return data().gold != 0;
}

} // namespace lobby
