#pragma once

#include "core/UIBase.h"
#include "table/TableSession.h"

namespace table {

/// The scene of a landlord or bull table. It holds the session and the table's pictures, sorts out users and chat, and
/// runs the leave request of its table layer. A game's `GameScene` adds that layer and decodes its records for it.
class CardTableScene : public UIScene, public TableListener {
public:
    /// The resources' sheets are in the frame cache from here until the scene ends.
    CardTableScene(const TableTraits& traits, UIResourceList resources);
    ~CardTableScene() override;

    /// Takes `kMsgLeave`.
    bool uiMsg(UIMsgClass msgClass, int code, const std::any& data) override;

protected:
    /// A user of the room, at any table or none, has entered or has a new status. Never one who only looks on.
    virtual void onGetUserStatus(const UserData& user) = 0;
    /// Another player's line, already recorded and voiced.
    virtual void showChat(Chair /*chair*/, const tagChatRecord& /*line*/) {}
    /// By default the current game's lobby, through the scene manager.
    void replaceScene() override;

private:
    void OnUserEnter(const UserPtr& user) final { OnUserStatus(user); }
    void OnUserStatus(const UserPtr& user) final;
    void onChat(const tagChatRecord& line) final;
    size_t chatAreaBytes() const final;

    const UIResourceList m_resources;
    TableSession& m_session;
};

/// Whether the user sits on a chair of the own table.
bool sitsAtOwnTable(const UserData& user);

} // namespace table
