#pragma once

#include "lobby/rooms/RoomListTraits.h"

namespace lobby {

class RoomCard;

/// The room list of the betting, duel, slot, fishing and two-seat games: shows the current kind's rooms and logs on to
/// the chosen one. The room connection that it opens stays open for the next screen.
class RoomLayer : public engine::Layer {
public:
    /// The traits must outlive the scene.
    static ScenePtr createScene(const RoomListTraits& traits) { return sceneWith<RoomLayer>(traits); }

    explicit RoomLayer(const RoomListTraits& traits) : m_traits(traits) {}

protected:
    void init() override;
    void onEnterTransitionDidFinish() override;

private:
    std::shared_ptr<RoomCard> roominitwithinfo(size_t index);
    void startOnlinePolling();
    void updateOnlineShow();
    void chooseRoom(size_t index);
    void roompassinit();
    void sendRoomLogin(const std::string& roomPassword);
    void onLogonFinished();
    void rejoinGame();
    void returnToPlaza();

    const RoomListTraits& m_traits;
    std::vector<RoomCard*> m_cards;
};

} // namespace lobby
