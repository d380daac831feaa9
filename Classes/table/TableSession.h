#pragma once

#include "DataMgrSrc/UserItemDelegate.h"
#include "core/GameEvents.h"
#include "engine/Director.h"
#include "table/TableTraits.h"

namespace table {

/// A game's end of its TableSession.
class TableListener : public UserItemDelegate {
public:
    /// Room main 200.
    virtual void onGameMessage(uint16_t sub, wire::Reader in) = 0;
    /// The record that restores the table, and the game status that says which record it is.
    virtual void onGameScene(uint8_t /*status*/, wire::Reader /*in*/) {}
    /// The stay is over: bring on the lobby. Called at most once.
    virtual void replaceScene() = 0;

    /// A sound chat line, from whomever.
    virtual void onChat(const tagChatRecord& /*line*/) {}
    virtual void onBackKey() {}
    virtual void onUserDataChanged(UserDataChange /*what*/) {}
    virtual void onForeground() {}
    /// The room logon has finished again, and the scene record is on its way.
    virtual void onRelogon() {}

    void OnUserChat(FrameSub sub, wire::Reader in) final;

protected:
    /// Where a received text is copied before it is read.
    virtual size_t chatAreaBytes() const;
};

/// One stay at a table: the in-game flag, the handlers and listeners, reconnecting, and leaving exactly once. It draws
/// nothing itself. The table's scene or layer adds it as a child in `init`:
///
///     m_session = &add<table::TableSession>(*this, kTraits);
///
/// It ends when its scene is replaced or another table opens; a scene pushed over it changes nothing.
class TableSession : public engine::Node {
public:
    TableSession(TableListener& listener, const TableTraits& traits);
    ~TableSession() override;

    /// The player wants to go. In a round this asks first.
    void requestLeave(bool inRound);
    /// Asks the server to stand the player up. Does nothing while an earlier request is being waited for.
    void leave(bool confirmed = false);
    /// Goes to the lobby without asking the server.
    void notifyLeaveGame();
    bool isLeaving() const { return m_leaveTimer || m_left; }

    /// Opens the room connection again and logs on, under a wait pop-up.
    void gameConect();

    /// Holds another registration until the session ends.
    void hold(engine::Token token) { m_tokens.push_back(std::move(token)); }

private:
    void init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void registerNetMessage();
    void removeNetMessage() { m_netMessages.clear(); }
    void listenToEvents();
    void queryChairs() const;
    void roomloginResult(uint16_t sub, wire::Reader in);
    void onLogonRefused(const std::string& reason);
    void onLogonFinished();
    void sendStandUp(bool confirmed) const;
    /// Returns whether the session was still running.
    bool end();
    void close();

    TableListener& m_listener;
    const TableTraits m_traits;
    std::vector<engine::Token> m_netMessages;
    std::vector<engine::Token> m_tokens;
    engine::Token m_leaveTimer;
    engine::Lifetime m_lifetime;
    bool m_entered = false;
    bool m_left = false;
    bool m_ended = false;
};

/// For `replaceScene`: replaces every scene, by default with the fade of the games that have a room list.
void goToLobby(std::shared_ptr<engine::Scene> lobby,
               engine::Transition transition = {engine::Transition::Kind::Fade, 0.3F});

} // namespace table
