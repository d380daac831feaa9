// The requests of NetworkMgr that several screens share.

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "core/Settings.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace {

// Text is two bytes a unit: 33 units fill 66 bytes, from offset 9 to 75 in sendMethodLogin, and 48
// units fill 96, from 75 to 171.
constexpr size_t kChannelAccountUnits = 33;
constexpr size_t kChannelNickNameUnits = 48;
constexpr int kFaceSide = 48;

const HallDataMgr& hall()
{
    return HallDataMgr::getInstance();
}

/// A logon record with the head that all of them share.
wire::Writer logonRecord(size_t size)
{
    // The shared head takes 2 + 4 + 1 = 7 bytes, so the fields of each logon record begin at
    // offset 7.
    return wire::Writer(size).u16(0, kAnyModule).u32(2, kClientVersion).u8(6, hall().deviceType);
}

} // namespace

// doConnect calls this right after opening, which makes the authorization the first packet on a
// connection.
void NetworkMgr::sendPacket_Compilatio(_DataType to)
{
    engine::logInfo("\t\t发送验证");
    sendData(Load_Socket, SocketSub::Authorization, wire::Writer(128).text(0, kAuthCodeUnits, setting::kAuthCode()),
             to);
}

void NetworkMgr::sendAccountLogin()
{
    engine::logInfo("发送帐号登录");
    wire::Writer request = logonRecord(227);
    // Each offset is the previous one plus twice the field's units: the password spans 7 to 73,
    // the account ends at 137, the machine id at 203 and the phone at 227, the record's size.
    // Changing one field's length shifts all that follow.
    request.text(7, kPasswordUnits, hall().password);
    request.text(73, kAccountUnits, hall().account);
    request.text(137, kMachineIdUnits, hall().machineId);
    request.text(203, kPhoneUnits, hall().phone);
    sendData(Load_Login, LoginSub::AccountLogon, request, Data_Load);
}

void NetworkMgr::sendRegister()
{
    wire::Writer request = logonRecord(294);
    request.text(7, kPasswordUnits, hall().password);
    request.u16(73, hall().faceId).u8(75, hall().gender);
    request.text(76, kAccountUnits, hall().account);
    // The account name also serves as the first nickname.
    request.text(140, kNickNameUnits, hall().account);
    request.text(204, kMachineIdUnits, hall().machineId);
    // The phone and the spread name share one field.
    request.text(270, kPhoneUnits, hall().phone.empty() ? GetSpreadName() : hall().phone);
    sendData(Load_Login, LoginSub::Register, request, Data_Load);
}

void NetworkMgr::sendMethodLogin(uint8_t method)
{
    wire::Writer request = logonRecord(261);
    request.u8(7, hall().gender).u8(8, method);
    request.text(9, kChannelAccountUnits, hall().account);
    request.text(75, kChannelNickNameUnits, hall().nickName);
    request.text(171, kMachineIdUnits, hall().machineId);
    // The login connection is replaced just before sending, unlike in sendAccountLogin and
    // sendRegister, which use the one that is open.
    connectLogin();
    sendData(Load_Login, LoginSub::MethodLogon, request, Data_Load);
}

bool NetworkMgr::sendCustomFaceInfo(const engine::Image& image)
{
    if (image.width != kFaceSide || image.height != kFaceSide)
        return false;

    wire::Writer request(9352);
    request.u32(0, hall().userId).text(4, kPasswordUnits, hall().password);
    // The pixels take 48 x 48 x 4 = 9216 bytes, and 136 + 9216 gives the record size of 9352. The
    // size check above keeps the loop within that.
    size_t offset = 136;
    for (const engine::Color pixel : image.pixels) {
        // The bytes go out in the order blue, green, red, alpha, and the picture's own
        // transparency is replaced by full opacity.
        const std::array<uint8_t, 4> opaque{pixel.b, pixel.g, pixel.r, 255};
        request.bytes(offset, opaque);
        offset += opaque.size();
    }
    sendUserService(UserServiceSub::CustomFace, request);
    return true;
}

void NetworkMgr::sendRoomLogin(const std::string& roomPassword, std::optional<uint8_t> deviceType, uint32_t version)
{
    engine::logInfo("房间登录");
    wire::Writer request(213);
    request.u16(0, static_cast<uint16_t>(hall().gameKind)).u32(2, version);
    request.u8(6, deviceType.value_or(hall().deviceType)).u16(7, 1).u16(9, 1).u32(11, hall().userId);
    // The room gets the dynamic password, not the account password that the login records carry.
    // The three texts of 66 bytes each run from 15 to the end at 213.
    request.text(15, kPasswordUnits, hall().dynamicPassword);
    request.text(81, kPasswordUnits, roomPassword);
    request.text(147, kMachineIdUnits, hall().machineId);
    sendData(Room_Login, RoomLoginSub::Logon, request);
}

void NetworkMgr::sendGameOption()
{
    // The eight bytes from offset 1 have every bit set; byte 0 is not written here.
    sendData(Room_Frame, FrameSub::GameOption, wire::Writer(9).u64(1, UINT64_MAX));
}

void NetworkMgr::sendEncrypt(const std::string& tablePassword)
{
    constexpr size_t kBlockAt = 13;
    constexpr size_t kTextAt = kBlockAt + tagExtDataHead::kSize;
    // The servers expect a unit for each UTF-8 byte, and one for the terminator.
    const size_t units = tablePassword.size() + 1;
    // A password of 6 ASCII characters gives 7 units and 14 bytes. The size field counts these
    // bytes, not the units, and leaves out the head in front of the text.
    const size_t dataSize = units * sizeof(char16_t);
    wire::Writer request(kTextAt + dataSize);
    request.u16(kBlockAt, static_cast<uint16_t>(dataSize)).put(kBlockAt + 2, tagExtDataHead::Type::TablePassword);
    sendData(Room_User, RoomUserSub::TablePassword, request.text(kTextAt, units, tablePassword));
}

void NetworkMgr::sendSitDown(TableId table, Chair chair, const std::string& password)
{
    wire::Writer request(70);
    sendData(Room_User, RoomUserSub::SitDown, request.u16(0, table).u16(2, chair).text(4, kPasswordUnits, password));
}

void NetworkMgr::sendStandUp(TableId table, Chair chair, bool force)
{
    sendData(Room_User, RoomUserSub::StandUp, wire::Writer(5).u16(0, table).u16(2, chair).flag(4, force));
}

void NetworkMgr::sendLeaveGame()
{
    // The seat comes from the hall data, which RoomHandlers updates from the own user's enter and
    // status records.
    sendStandUp(hall().table, hall().chair, true);
}

void NetworkMgr::sendRequestUserInfo(uint32_t userId, TableId table)
{
    // RoomHandlers sends this when a status arrives for a user it has no record of.
    sendData(Room_User, RoomUserSub::RequestUser, wire::Writer(6).u32(0, userId).u16(4, table));
}

void NetworkMgr::sendRequestChairUserInfo(TableId table, Chair chair)
{
    sendData(Room_User, RoomUserSub::RequestChair, wire::Writer(4).u16(0, table).u16(2, chair));
}

std::string NetworkMgr::GetSpreadName()
{
    // An unreadable file yields an empty name, which sendRegister then sends in the phone field.
    return engine::files().read("public_res/spread.txt").value_or("");
}
