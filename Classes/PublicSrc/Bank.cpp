/*
 * Carries bank requests over the hall or the room connection and turns the replies into hall data,
 * messages and callbacks. The send methods build a payload for both routes, and send() picks one
 * by the route in force at that moment. Replies from either route end in the same five handlers,
 * which get the record with its route's head already cut off. A transfer whose target must be
 * looked up takes two trips: the amount and password wait in m_pendingTransfer until the reply
 * brings the nick name.
 */
#include "PublicSrc/Bank.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/Prompts.h"
#include "core/Md5.h"
#include "engine/Text.h"

namespace hall {
namespace {

enum class HallSub : uint16_t {
    Open = 160,
    Save = 161,
    Take = 162,
    Transfer = 163,
    Info = 164,
    Query = 165,
    Success = 166,
    Failure = 167,
    QueryTarget = 168,
    TargetFound = 169,
    OpenResult = 170,
};

// The numbers differ from the hall's, so a request always needs one sub command per route.
// Requests and replies have separate ranges here, below and from 100.
enum class RoomSub : uint8_t {
    Open = 1,
    Query = 2,
    Save = 3,
    Take = 4,
    Transfer = 5,
    QueryTarget = 6,
    Info = 100,
    Success = 101,
    Failure = 102,
    TargetFound = 103,
    OpenResult = 104,
};

constexpr uint8_t kOpened = 1;

/// Most room requests repeat their sub command in their first byte.
wire::Writer roomRequest(size_t size, RoomSub sub)
{
    return wire::Writer(size).put(0, sub);
}

/// The record behind its unread head; one that is too short for that fails.
wire::Reader behind(wire::Reader in, size_t head)
{
    in.requireAtLeast(head);
    return in.rest(head);
}

bool isInRoom()
{
    return HallDataMgr::getInstance().bankRoute == BankRoute::Room;
}

/// The value moved by the change from `before` to `after`; `after` itself when that would overflow.
int64_t shifted(int64_t value, int64_t before, int64_t after)
{
    // Either step can overflow on its own. If the subtraction does, the || skips the addition and
    // `after` is returned, so a half-computed result never gets out.
    int64_t result = 0;
    const bool overflows =
        __builtin_sub_overflow(after, before, &result) || __builtin_add_overflow(value, result, &result);
    return overflows ? after : result;
}

void tell(const std::function<void()>& listener)
{
    if (listener)
        listener();
}

} // namespace

struct Bank::Request {
    Command sub;
    wire::Writer payload;
};

// The size must match exactly, and the fields are read by position. Bytes 3 to 8 and those from 25
// on are not read.
std::optional<tagInsureInfo> tagInsureInfo::decode(wire::Reader in)
{
    in.requireSize(kSize);
    return in.accept(tagInsureInfo{in.flag(0), in.u16(1), in.i64(9), in.i64(17)});
}

Bank::Bank(BankHabits habits) : m_habits(habits)
{
    // Registers a hall reply with the length of the head to skip. The wait ends before the record
    // is examined, so even a reply that is too short takes the spinner away.
    const auto on = [this](HallSub sub, size_t head, void (Bank::*handler)(wire::Reader)) {
        m_service.on(sub, [this, head, handler](wire::Reader in) {
            endWait();
            (this->*handler)(behind(in, head));
        });
    };
    on(HallSub::OpenResult, 0, &Bank::InsureEnableResult);
    on(HallSub::Info, 0, &Bank::InsureInfoResult);
    on(HallSub::Success, 4, &Bank::BankSuccedResult);
    on(HallSub::Failure, 4, &Bank::BankFailureResult);
    on(HallSub::TargetFound, 4, &Bank::BankUserInfoResult);
    // The room is listened to from the start, whatever the route, so replies there are heard
    // before this object has sent anything.
    listenToRoom();
}

void Bank::sendInsureEnable(const std::string& password)
{
    // Returns without a message or callback; a screen with this habit gets no answer to wait for.
    if (isInRoom() && !m_habits.opensInRoom)
        return;
    // The room's record is the hall's with every field one byte later: offset 1 gives 203 bytes,
    // with the password at 71 and the machine id at 137.
    const auto request = [&](size_t offset) {
        return userRequest(offset + 202, offset)
            .text(offset + 70, kPasswordUnits, MD5Encrypt(password))
            .text(offset + 136, kMachineIdUnits, HallDataMgr::getInstance().machineId);
    };
    send({HallSub::Open, request(0)}, {RoomSub::Open, request(1)});
}

void Bank::sendInsureInfo()
{
    const auto& data = HallDataMgr::getInstance();
    send({HallSub::Query, userRequest(70)},
         {RoomSub::Query, roomRequest(67, RoomSub::Query).text(1, kPasswordUnits, data.password)});
}

void Bank::sendSaveScore(int64_t amount)
{
    const auto& data = HallDataMgr::getInstance();
    // The room's record has neither user id nor machine id, so the amount follows its sub command
    // directly at 1 instead of 4.
    send({HallSub::Save, wire::Writer(78).u32(0, data.userId).i64(4, amount).text(12, kMachineIdUnits, data.machineId)},
         {RoomSub::Save, roomRequest(9, RoomSub::Save).i64(1, amount)});
}

void Bank::sendTakeScore(int64_t amount, const std::string& password)
{
    const auto& data = HallDataMgr::getInstance();
    const std::string digest = MD5Encrypt(password);
    wire::Writer inHall(144);
    inHall.u32(0, data.userId).i64(4, amount);
    inHall.text(12, kPasswordUnits, digest).text(78, kMachineIdUnits, data.machineId);
    send({HallSub::Take, inHall},
         {RoomSub::Take, roomRequest(75, RoomSub::Take).i64(1, amount).text(9, kPasswordUnits, digest)});
}

void Bank::sendTransferScore(int64_t amount, const std::string& password, bool byNickName, const std::string& target)
{
    // The first call only asks who the target is and keeps the amount and password, the latter
    // still as typed. BankUserInfoResult() calls again with byNickName set, which skips this
    // branch, so the lookup cannot repeat. A second lookup replaces the first one's amount and
    // password.
    if (!byNickName) {
        m_pendingTransfer = Transfer{amount, password};
        send({HallSub::QueryTarget, wire::Writer(65).text(1, kNickNameUnits, target)},
             {RoomSub::QueryTarget, wire::Writer(66).text(2, kNickNameUnits, target)});
        return;
    }
    const auto& data = HallDataMgr::getInstance();
    const std::string digest = MD5Encrypt(password);
    wire::Writer inHall(272);
    inHall.u32(0, data.userId).i64(4, amount).text(12, kPasswordUnits, digest);
    inHall.text(78, kNickNameUnits, target).text(142, kMachineIdUnits, data.machineId);
    wire::Writer inRoom = roomRequest(203, RoomSub::Transfer);
    inRoom.i64(1, amount).text(9, kNickNameUnits, target).text(73, kPasswordUnits, digest);
    send({HallSub::Transfer, inHall}, {RoomSub::Transfer, inRoom});
}

// Both payloads are ready when this runs, and just one is sent. With the route closed nothing is
// sent and no spinner appears, since no reply would come to remove it.
void Bank::send(const Request& inHall, const Request& inRoom)
{
    if (!isRouteOpen())
        return;
    if (m_habits.showsWait)
        showWait();
    if (isInRoom()) {
        // Registering again before each room request makes this object's handler the latest one
        // set for Room_Insure.
        listenToRoom();
        NetworkMgr::getInstance().sendData(Room_Insure, inRoom.sub, inRoom.payload);
    } else {
        m_service.send(inHall.sub, inHall.payload);
    }
}

void Bank::listenToRoom()
{
    m_roomReplies =
        NetworkMgr::getInstance().registerroomfunction(Room_Insure, std::bind_front(&Bank::BankInsureResult, this));
}

// Heads differ by route as well as by record: a success has 4 bytes skipped in the hall but 1
// here, a failure 4 there and 5 here. An unknown sub command ends the wait and does nothing else.
void Bank::BankInsureResult(uint16_t sub, wire::Reader in)
{
    endWait();
    switch (sub) {
    case uint16_t(RoomSub::OpenResult):
        return InsureEnableResult(behind(in, 1));
    case uint16_t(RoomSub::Info):
        return InsureInfoResult(behind(in, 1));
    case uint16_t(RoomSub::Success):
        return BankSuccedResult(behind(in, 1));
    case uint16_t(RoomSub::Failure):
        return BankFailureResult(behind(in, 5));
    case uint16_t(RoomSub::TargetFound):
        return BankUserInfoResult(behind(in, 5));
    }
}

void Bank::InsureEnableResult(wire::Reader in)
{
    // A record too short to hold the result reads as not opened, so ok() must be checked before a
    // refusal is shown.
    const bool opened = in.u8(0) == kOpened;
    if (!in.ok())
        return;
    if (!opened) {
        m_service.close();
        return showMessage(kSystemTitle, in.tailText(1));
    }
    // Unlike a refusal, a successful opening leaves m_service open.
    HallDataMgr::getInstance().bankEnabled = true;
    tell(onOpened);
}

void Bank::InsureInfoResult(wire::Reader in)
{
    const auto info = tagInsureInfo::decode(in);
    if (!info)
        return;
    m_service.close();
    m_info = *info;
    auto& data = HallDataMgr::getInstance();
    data.gold = info->gold;
    data.bankGold = info->bankGold;
    tell(onInfo);
}

// Both amounts are read and checked before anything changes, so a short record leaves the hall
// data and the room's user as they were. The listener runs last and sees the new amounts.
void Bank::BankSuccedResult(wire::Reader in)
{
    const int64_t gold = in.i64(0);
    const int64_t bankGold = in.i64(8);
    if (!in.ok())
        return;
    m_service.close();
    auto& data = HallDataMgr::getInstance();
    // data.gold must still hold the old amount here, because shifted() takes the change from it.
    // With 1000 before, 800 now and 700 in the user map, the user ends at 700 - 200 = 500.
    // Assigning data.gold first would make the change 0.
    if (const UserPtr user = data.getUserData(data.userId); user && m_habits.updatesRoomUser)
        user->gold = m_habits.shiftsRoomUser && isInRoom() ? shifted(user->gold, data.gold, gold) : gold;
    data.gold = gold;
    data.bankGold = bankGold;
    showMessage("操作成功", in.tailText(16));
    announce(UserDataChange::Money);
    tell(onSuccess);
}

void Bank::BankFailureResult(wire::Reader in)
{
    if (!in.ok())
        return;
    m_service.close();
    // A lookup that failed has had its answer: no later reply may send its gold.
    m_pendingTransfer.reset();
    showMessage("操作失败", in.tailText(0));
    tell(onFailure);
}

void Bank::BankUserInfoResult(wire::Reader in)
{
    // Without a waiting transfer the reply is ignored, so a repeated one cannot send the gold
    // twice.
    if (!in.ok() || !m_pendingTransfer)
        return;
    // Closing comes before proceed(), which in the hall sends on this same service; closing
    // afterwards could cut off the new request.
    m_service.close();
    const Transfer transfer = *std::exchange(m_pendingTransfer, std::nullopt);
    const std::string nickName = in.tailText(0);
    // Cut to fit the transfer's field, the name could be somebody else's.
    if (engine::toUtf16(nickName).size() > kNickNameUnits)
        return;
    // The question may be answered after this object is gone, so the callback is tied to
    // m_lifetime. It holds its own copies of the amount, password and name.
    auto proceed = m_lifetime.guard(
        [this, transfer, nickName] { sendTransferScore(transfer.amount, transfer.password, true, nickName); });
    // The route is read at the time of the reply and chooses which habit applies. Without
    // confirmation the transfer leaves at once.
    if (!(isInRoom() ? m_habits.confirmsInRoom : m_habits.confirmsInHall))
        return proceed();
    const std::string shownName = m_habits.quotesTarget ? "“" + nickName + "”" : nickName;
    askQuestion("", "你确定要向" + shownName + "赠送游戏币" + std::to_string(transfer.amount), proceed);
}

void Bank::endWait() const
{
    if (m_habits.showsWait)
        closeWait();
}

} // namespace hall
