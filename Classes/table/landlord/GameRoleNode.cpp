/*
 * Switches a seat between head picture and role figure. The figure's visibility is itself the
 * state: `switchToBanker` turns it on, `reSet` turns it off, and `updateRoleState` reads it, so a
 * status that arrives during play does not bring the head back.
 */
#include "table/landlord/GameRoleNode.h"

#include "engine/Text.h"
#include "engine/ui/Layout.h"

namespace landlord {

namespace ui = engine::ui;

GameRoleNode::GameRoleNode(const table::SeatStyle& style, UIMessageInterface& notify, Dir dir)
    : SeatNode(style, notify, dir == Dir::Next), m_dir(dir), m_figure(ui::get<engine::Sprite>(item(), "role")),
      m_namePlate(ui::get(item(), "head_bg")), m_headFrame(ui::get(item(), "head_frame"))
{
    reSet(true);
}

void GameRoleNode::updateRoleState(const UserData& user)
{
    updateRoleInfo(user);
    showHead(!getGameRoleState());
    const bool offline = user.status == UserStatus::Offline;
    m_figure.setGrey(offline);
    if (head())
        head()->setGrey(offline);
}

void GameRoleNode::switchToBanker(bool isLandlord)
{
    m_figure.setPicture(engine::format("game_role%d%d.png", static_cast<int>(m_dir), isLandlord ? 1 : 2));
    m_figure.setVisible(true);
    m_namePlate.setVisible(m_dir != Dir::Own);
    showHead(false);
    setVisible(true);
}

void GameRoleNode::reSet(bool hide)
{
    setVisible(!hide);
    hideChat();
    m_namePlate.setVisible(false);
    m_figure.setVisible(false);
    m_figure.setGrey(false);
    showHead(false);
    // `showHead` has just hidden the frame too; it returns alone and stays empty until the next
    // `updateRoleState`.
    m_headFrame.setVisible(true);
}

void GameRoleNode::showHead(bool show)
{
    m_headFrame.setVisible(show);
    // The picture can be absent, while the frame always exists.
    if (head())
        head()->setVisible(show);
}

} // namespace landlord
