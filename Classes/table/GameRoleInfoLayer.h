#pragma once

#include "core/Records.h"
#include "core/UIBase.h"

class ClipText;

namespace table {

/// A modal card about one player, from "game/GameRoleInfo.csb". A touch that ends outside its frame "bg_kuang" closes
/// it; the table keeps it for the next player.
class RoleInfoPanel : public UILayer {
public:
    RoleInfoPanel();

    /// Shows the panel, filled for that user.
    virtual void refresh(const UserData& user) = 0;

protected:
    virtual void close() { setVisible(false); }
    engine::Node& root() const { return m_root; }
    engine::Node& frame() const { return m_frame; }
    /// On "head_bg".
    void showHead(const UserData& user, float size);

private:
    engine::Node& m_root;
    engine::Node& m_frame;
    engine::Ref<> m_head;
};

/// The plain card: head, gender, name, game id, gold and the win record.
class GameRoleInfoLayer : public RoleInfoPanel {
public:
    GameRoleInfoLayer();

    void refresh(const UserData& user) override;

private:
    ClipText& m_name;
};

/// The landlord variant's card, which grows out of the player's seat and shrinks back.
class GrowingRoleInfoLayer : public RoleInfoPanel {
public:
    GrowingRoleInfoLayer();

    void refresh(const UserData& user) override;

private:
    void close() override;

    ClipText& m_name;
};

} // namespace table
