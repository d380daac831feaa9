/*
 * Holds the state that lobbies and table games share about a room, turns seat and chat actions
 * into requests, and works out seat directions and round results. Requests go out through
 * `NetworkMgr`, and no method here waits for an answer. The chair count, own chair and room list
 * are read from `HallDataMgr` at each call, so they must be up to date there first. Quick phrases
 * are loaded once, in the constructor.
 */
#include "DataMgrSrc/GameDataMgr.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Runtime.h"

namespace {

constexpr char kPhrasesFile[] = "public_res/chat_text.json";
/// What the table games' lobbies log on to a room as.
constexpr uint8_t kTableGameDeviceType = 25;
constexpr uint32_t kChatColor = 0x00FFFFFF;

NetworkMgr& network()
{
    return NetworkMgr::getInstance();
}

std::optional<tagChatRecord> recordAt(const std::vector<tagChatRecord>& records, size_t index)
{
    // Hands out a copy, so the result stays valid after the list is cleared or grows.
    return index < records.size() ? std::optional(records[index]) : std::nullopt;
}

} // namespace

GameDataMgr::GameDataMgr()
{
    const auto phrases = engine::Json::parse(engine::files().read(kPhrasesFile).value_or(""));
    if (!phrases.isArray())
        return;
    for (const engine::Json& phrase : phrases) {
        // Entries that are not text are skipped, so a phrase's index counts only the text entries
        // before it.
        if (phrase.isString())
            m_staticTexts.push_back({.text = phrase.asString()});
    }
}

GameDataMgr& GameDataMgr::getInstance()
{
    return engine::service<GameDataMgr>();
}

RoomPtr GameDataMgr::enteredRoom() const
{
    const auto& rooms = HallDataMgr::getInstance().gameRooms;
    // The index is checked on each call because `gameRooms` can change after it was set.
    // `std::ssize` is signed, which keeps the comparison with -1 correct.
    return m_enterRoom >= 0 && m_enterRoom < std::ssize(rooms) ? rooms[m_enterRoom] : nullptr;
}

void GameDataMgr::connectRoom(const tagGameServer& server)
{
    m_roomPort = server.port;
    m_roomUrl = server.address;
    network().doConnect(server.address, server.port, Data_Room);
}

void GameDataMgr::enterRoom(const std::string& roomPassword)
{
    network().sendRoomLogin(roomPassword, kTableGameDeviceType);
    HallDataMgr::getInstance().AddpopLayer("", "正在进入房间...", ModeType::Wait);
}

void GameDataMgr::leaveRoom(TableId table, Chair chair, bool force)
{
    network().sendStandUp(table, chair, force);
}

void GameDataMgr::queryChairInfo(TableId table, Chair ownChair)
{
    const int chairs = HallDataMgr::getInstance().chairsPerTable;
    for (int chair = 0; chair < chairs; ++chair) {
        // With four chairs and own chair 1, requests go out for chairs 0, 2 and 3.
        if (chair != ownChair)
            network().sendRequestChairUserInfo(table, static_cast<Chair>(chair));
    }
}

void GameDataMgr::requestSitdown(TableId table, Chair chair, const std::string& password)
{
    network().sendSitDown(table, chair, password);
}

void GameDataMgr::randomSit()
{
    network().sendData(Room_User, RoomUserSub::RandomSit);
}

void GameDataMgr::requestChangeDesk()
{
    // The request is the same as for a plain random seat; only this flag tells the two apart.
    m_isChangeDesk = true;
    randomSit();
}

void GameDataMgr::requestReady()
{
    network().sendData(Room_Frame, FrameSub::Ready);
}

void GameDataMgr::requestFrame()
{
    network().sendGameOption();
}

void GameDataMgr::sureJoin()
{
    network().sendData(Room_Frame, FrameSub::SureJoin);
}

void GameDataMgr::textChat(size_t count, const std::string& text, uint32_t target)
{
    constexpr size_t kTextAt = 10;
    // The count is limited before the buffer is sized. A count of 5 gives 10 + 5 * 2 = 20 bytes,
    // and 200 is cut to 128 units, which gives 266. The text follows the length at 0, the colour
    // at 2 and the target at 6.
    const auto units = static_cast<uint16_t>(std::min(count, kChatUnits));
    wire::Writer request(kTextAt + units * sizeof(char16_t));
    request.u16(0, units).u32(2, kChatColor).u32(6, target).text(kTextAt, units, text);
    network().sendData(Room_Frame, FrameSub::TextChat, request);
}

void GameDataMgr::browChat(uint16_t index, uint32_t target)
{
    network().sendData(Room_Frame, FrameSub::BrowChat, wire::Writer(6).u16(0, index).u32(2, target));
}

std::optional<tagChatRecord> GameDataMgr::getRecordAt(size_t index) const
{
    return recordAt(m_records, index);
}

std::optional<tagChatRecord> GameDataMgr::getStaticTextAt(size_t index) const
{
    return recordAt(m_staticTexts, index);
}

std::optional<size_t> GameDataMgr::compareWithStaticText(const std::string& text) const
{
    // The whole text must match exactly. Of equal phrases the first is found, and its index suits
    // `getStaticTextAt`.
    const auto found = std::ranges::find(m_staticTexts, text, &tagChatRecord::text);
    return found == m_staticTexts.end() ? std::nullopt : std::optional<size_t>(found - m_staticTexts.begin());
}

enGameRoleDir GameDataMgr::getRoleDir(Chair chair) const
{
    const HallDataMgr& hall = HallDataMgr::getInstance();
    const int chairs = hall.chairsPerTable;
    // Also turns away a chair count of zero, by which the remainder below would divide.
    if (chair >= chairs || hall.chair >= chairs)
        return enGameRoleDir::None;

    // Adding `chairs` keeps the sum from going negative: at four chairs, own chair 3 and chair 0
    // give (0 - 3 + 4) % 4 = 1, the next player.
    const int stepsOn = (chair - hall.chair + chairs) % chairs;
    if (stepsOn == 0)
        return enGameRoleDir::Own;
    // Must come before the tests for 1 and 2. At three chairs, two steps on is the previous
    // player, not the opposite one.
    if (stepsOn == chairs - 1)
        return enGameRoleDir::Previous;
    if (stepsOn == 1)
        return enGameRoleDir::Next;
    return stepsOn == 2 ? enGameRoleDir::Opposite : enGameRoleDir::None;
}

bool GameDataMgr::isValidDir(enGameRoleDir dir) const
{
    // Compares the enumerator's number with the chair count, so the order of `enGameRoleDir`
    // matters.
    return dir != enGameRoleDir::None && static_cast<int>(dir) < HallDataMgr::getInstance().chairsPerTable;
}

WinDir GameDataMgr::getWinDir(int64_t score) const
{
    if (score == 0)
        return WinDir::None;
    // `setIsMineLander` must be up to date for the round. A score of -50 gives `LandlordLost` with
    // the flag set and `FarmerLost` without it.
    if (m_isMineLander)
        return score > 0 ? WinDir::LandlordWon : WinDir::LandlordLost;
    return score > 0 ? WinDir::FarmerWon : WinDir::FarmerLost;
}
