#pragma once

#include "core/Records.h"

/// Who won a round, from the own player's side.
enum class WinDir { None = -1, LandlordWon = 0, LandlordLost = 1, FarmerWon = 2, FarmerLost = 3 };

/// What the lobbies and the table games share about the room and the table, and the requests of the seat flow.
class GameDataMgr {
public:
    /// Reads the quick phrases.
    GameDataMgr();
    static GameDataMgr& getInstance();

    int getRoomPort() const { return m_roomPort; }
    const std::string& getRoomURL() const { return m_roomUrl; }
    bool getIsGameStart() const { return m_isGameStart; }
    void setIsGameStart(bool started) { m_isGameStart = started; }
    /// The player has asked to leave.
    bool getIsExit() const { return m_isExit; }
    void setIsExit(bool leaving) { m_isExit = leaving; }
    bool getMyRound() const { return m_myRound; }
    void setMyRound(bool mine) { m_myRound = mine; }
    /// The own player is the landlord or banker.
    bool getIsMineLander() const { return m_isMineLander; }
    void setIsMineLander(bool mine) { m_isMineLander = mine; }
    bool getIsChangeDesk() const { return m_isChangeDesk; }
    void setIsChangeDesk(bool changing) { m_isChangeDesk = changing; }
    bool getIsRoundOver() const { return m_isRoundOver; }
    void setIsRoundOver(bool over) { m_isRoundOver = over; }
    bool getEnterNormalRoom() const { return m_enterNormalRoom; }
    void setEnterNormalRoom(bool entered) { m_enterNormalRoom = entered; }
    bool getEnterAntiCheat() const { return m_enterAntiCheat; }
    void setEnterAntiCheat(bool entered) { m_enterAntiCheat = entered; }
    bool getAntiCheatJoin() const { return m_antiCheatJoin; }
    void setAntiCheatJoin(bool joined) { m_antiCheatJoin = joined; }
    /// The seat chosen before a password dialog.
    TableId getSitTable() const { return m_sitTable; }
    void setSitTable(TableId table) { m_sitTable = table; }
    Chair getSitChair() const { return m_sitChair; }
    void setSitChair(Chair chair) { m_sitChair = chair; }
    /// An index into `HallDataMgr::gameRooms`; -1 for none.
    int getEnterRoom() const { return m_enterRoom; }
    void setEnterRoom(int index) { m_enterRoom = index; }
    /// The room at that index, or null.
    RoomPtr enteredRoom() const;
    const tagBankerInfo& getBankerInfo() const { return m_bankerInfo; }
    void setBankerInfo(const tagBankerInfo& info) { m_bankerInfo = info; }

    // Requests, all on the room connection
    void connectRoom(const tagGameServer& server);
    /// Logs on to the room and shows the wait pop-up.
    void enterRoom(const std::string& roomPassword);
    /// `force` confirms leaving in the middle of a round.
    void leaveRoom(TableId table, Chair chair, bool force);
    /// Asks for the user of every chair but the given one.
    void queryChairInfo(TableId table, Chair ownChair);
    void requestSitdown(TableId table, Chair chair, const std::string& password = {});
    void randomSit();
    void requestChangeDesk();
    void requestReady();
    void requestFrame();
    void sureJoin();
    /// Sends `count` units of the text's field, 128 at most. Target 0 is everybody.
    void textChat(size_t count, const std::string& text, uint32_t target = 0);
    void browChat(uint16_t index, uint32_t target = 0);

    // The table's chat lines and the quick phrases
    void clearRecord() { m_records.clear(); }
    void addRecord(tagChatRecord record) { m_records.push_back(std::move(record)); }
    const std::vector<tagChatRecord>& records() const { return m_records; }
    std::optional<tagChatRecord> getRecordAt(size_t index) const;
    const std::vector<tagChatRecord>& staticTexts() const { return m_staticTexts; }
    std::optional<tagChatRecord> getStaticTextAt(size_t index) const;
    /// The index of the quick phrase that equals the text.
    std::optional<size_t> compareWithStaticText(const std::string& text) const;

    /// At a table of two the other chair counts as the previous one.
    enGameRoleDir getRoleDir(Chair chair) const;
    bool isValidDir(enGameRoleDir dir) const;
    WinDir getWinDir(int64_t score) const;

private:
    int m_roomPort = 0;
    std::string m_roomUrl;
    bool m_isGameStart = false;
    bool m_isExit = false;
    bool m_myRound = false;
    bool m_isMineLander = false;
    bool m_isChangeDesk = false;
    bool m_isRoundOver = false;
    bool m_enterNormalRoom = false;
    bool m_enterAntiCheat = false;
    bool m_antiCheatJoin = false;
    TableId m_sitTable = kNoTable;
    Chair m_sitChair = kNoChair;
    int m_enterRoom = -1;
    tagBankerInfo m_bankerInfo;
    std::vector<tagChatRecord> m_records;
    std::vector<tagChatRecord> m_staticTexts;
};
