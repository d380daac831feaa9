#pragma once

#include "fishing/screen/Gunner.h"

namespace lkpy_game {

/// Applies the server's records to the table. One that does not decode changes nothing.
class MessageHandler {
public:
    MessageHandler(TableObjects& table, Gunner& gunner);

    void GameMessageResult(uint16_t sub, wire::Reader in);
    void onGameScene(wire::Reader in);

private:
    template <class Record>
    void apply(wire::Reader in, void (MessageHandler::*handler)(const Record&));
    void dispatch(ServerSub sub, wire::Reader in);

    void OnSubGameConfig(wire::Reader in);
    void OnSubGameStatus(wire::Reader in);
    void OnSubFishTrace(wire::Reader in);
    void OnSubExchangeFishScore(const CMD_S_ExchangeFishScore& record);
    void OnSubUserFire(const CMD_S_UserFire& record);
    void OnSubCatchFish(const CMD_S_CatchFish& record);
    void OnSubBulletIonTimeout(const CMD_S_BulletIonTimeout& record);
    void OnSubLockTimeout();
    void OnSubCatSweepFish(const CMD_S_CatchSweepFish& record);
    void OnSubCatSweepFishResult(const CMD_S_CatchSweepFishResult& record);
    void OnSubHitFishLK(const CMD_S_HitFishLK& record);
    void OnSubSwitchScene(const CMD_S_SwitchScene& record);
    void OnSubReqRecord();
    void OnSubSetRecord(const CMD_S_SetRecord& record);

    /// Settles the seat's lock. Returns whether this client has aimed the shot at a fish of its own choice.
    bool aimAtLockedFish(Shot& shot);
    void setIon(Chair seat, bool ion);
    bool isOwn(Chair seat) const { return seat == m_table.stage.ownChair; }

    TableObjects& m_table;
    Gunner& m_gunner;
    const std::vector<Formation>& m_formations;
};

/// Runs the work, and logs whatever it throws, so that one fault does not end the table. `step` is read then.
void runGuarded(const char* name, const int& step, const std::function<void()>& work);

} // namespace lkpy_game
