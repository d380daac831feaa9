#pragma once

#include "fishing/screen/LevelMap.h"
#include "fishing/screen/MessageHandler.h"
#include "table/TableSession.h"

namespace lkpy_game {

/// The fishing table of all three titles. It ticks the table's objects, turns touches and buttons into the gunner's
/// actions, and sees the players come and go.
class LkpyLevelMap : public LevelMap, public table::TableListener, private FishListener {
public:
    static std::shared_ptr<engine::Scene> createScene();

    LkpyLevelMap();
    ~LkpyLevelMap() override;

    /// Leaves without asking the player.
    void ReturnToHall() { m_session->leave(); }
    const TableObjects& objects() const { return m_table; }

    void OnProcessEnterRoomMsg(Chair chair) override;
    void OnProcessLeaveRoomMsg(Chair chair) override;
    void OnProcessSystemMsg(int kind, const std::string& text) override;

private:
    void init() override;
    void onExit() override;

    void onGameMessage(uint16_t sub, wire::Reader in) override { m_messages.GameMessageResult(sub, in); }
    void onGameScene(uint8_t /*status*/, wire::Reader in) override { m_messages.onGameScene(in); }
    void onBackKey() override { OnProcessBtnReturnHall(); }
    void replaceScene() override;
    void OnUserEnter(const UserPtr& user) override;
    void OnUserStatus(const UserPtr& user) override;
    /// Returns whether the user has a seat at this table.
    bool seatUser(const UserData& user);

    void onFishNetted(FishId fish, const Shot& shot) override;
    void onFishLKHit(FishId fish, const Shot& shot) override;
    void onPrizeFishCaught() override { m_table.shake.ShakeScreen(); }

    void listenToTouches();
    void shootAtTouch();
    void onCommand(ButtonBar::Command command);
    void OnProcessBtnReturnHall();

    void OnProcessFrameGameScene();
    void OnProcessDrawGameScene();
    void finishSceneSwitch();
    void checkIdleTime();
    void PlayBackMusic();

    TableObjects m_table;
    std::shared_ptr<ButtonBar> m_bar;
    Gunner m_gunner;
    MessageHandler m_messages;
    table::TableSession* m_session = nullptr;
    PerSeat<uint32_t> m_userIds{};
    /// Where the finger is, while it is down.
    std::optional<engine::Vec2> m_touch;
    /// The time of the shot after which the player was last warned.
    std::optional<uint32_t> m_warnedAfter;
    int m_musicIndex;
    engine::Lifetime m_lifetime;
};

/// Takes over the player's gold from the room, and goes back to the list of desks.
void eventLeaveGame();

} // namespace lkpy_game
