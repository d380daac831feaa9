#pragma once

#include "DataMgrSrc/UserItemDelegate.h"
#include "lobby/Navigation.h"
#include "lobby/desks/DeskListTraits.h"

#include <map>

namespace lobby {

class DeskPages;

/// Where a user is drawn.
struct DeskUserData {
    TableId table = kNoTable;
    Chair chair = kNoChair;

    bool operator==(const DeskUserData&) const = default;
};

/// The desk list of a room: shows who sits where and asks for the chosen seat. The core opens the game once the room
/// has seated the player.
class DeskLayer : public engine::Layer, public UserItemDelegate {
public:
    /// The traits must outlive the scene.
    static ScenePtr createScene(const DeskListTraits& traits) { return sceneWith<DeskLayer>(traits); }

    explicit DeskLayer(const DeskListTraits& traits) : m_traits(traits) {}

    void OnUserEnter(const UserPtr& user) override;
    void OnUserStatus(const UserPtr& user) override;

protected:
    void init() override;
    void onEnterTransitionDidFinish() override;

private:
    void userinfoUpdate();
    void eraseUser(uint32_t userId);
    void chooseSeat(TableId table, Chair chair);
    void quickEnter();
    void encryptinit();
    void levelInfo(wire::Reader in);
    void notifyRefreshStatus(TableId table);

    const DeskListTraits& m_traits;
    DeskPages* m_pages = nullptr;
    std::map<uint32_t, DeskUserData> m_users;
    engine::Ref<> m_waitingForUsers;
};

} // namespace lobby
