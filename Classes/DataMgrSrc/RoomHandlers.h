#pragma once

#include "DataMgrSrc/UserItemDelegate.h"
#include "engine/Token.h"

class HallDataMgr;
class NetworkMgr;

/// Handles the room server's commands that every game shares: keeps the room's users and tables current, tells the
/// current game, and applies the rules for entering and leaving a table.
class RoomHandlers {
public:
    explicit RoomHandlers(NetworkMgr& network);

    engine::Token setUserItemDelegate(UserItemDelegate& delegate);
    engine::Token setGameSceneCallback(std::function<void(wire::Reader)> callback);

private:
    template <class Sub>
    void handle(enRoomMainCmd main, void (RoomHandlers::*handler)(Sub, wire::Reader));
    UserItemDelegate* delegate() const;

    void roomconfigResult(RoomConfigSub sub, wire::Reader in);
    void networkGRUser(RoomUserSub sub, wire::Reader in);
    void networkGRStatus(RoomStatusSub sub, wire::Reader in);
    void networkGRFrame(FrameSub sub, wire::Reader in);
    void networkGRSystem(SystemSub sub, wire::Reader in);

    void OnUserEnter(wire::Reader in);
    void OnUserScore(wire::Reader in);
    void OnUserStatus(wire::Reader in);
    void OnGameStatus(wire::Reader in);
    void onAllTables(wire::Reader in);
    void onOneTable(wire::Reader in);

    void takeOverOwnUser(const UserData& user);
    void takeOverOwnSeat(const UserData& user);
    void leaveTable();
    void enterTable();
    void showText(wire::Reader in, size_t offset);

    NetworkMgr& m_network;
    HallDataMgr& m_hall;
    /// The delegate's token owns the pointer.
    std::weak_ptr<UserItemDelegate*> m_userItemDelegate;
    engine::Slot<wire::Reader> m_gameSceneCallback;
    std::vector<engine::Token> m_handlers;
};
