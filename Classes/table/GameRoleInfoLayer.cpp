/*
 * Fills a card about one player and places it on the table. The base panel owns the layout and the
 * head, and a touch ending outside the frame calls the virtual `close`. The plain card simply
 * appears and hides; the growing one is placed by the player's seat and scaled in and out. Each
 * panel is refilled by `refresh`, so nothing of the previous player may be left behind.
 */
#include "table/GameRoleInfoLayer.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "LibExSrc/ClipText.h"
#include "core/HeaderRequest.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "table/SeatNode.h"

namespace table {
namespace {

using namespace engine;

constexpr float kPlainHeadSize = 160;
constexpr float kGrowSeconds = 0.5F;
constexpr float kSmallest = 0.01F;

unsigned winRate(const UserData& user)
{
    // The sum and the product are taken in 64 bits, so large counts do not overflow. The rate is
    // rounded down: 2 wins in 3 games give 66. Without games it is 0, which also avoids the
    // division by zero.
    const uint64_t games = uint64_t{user.wins} + user.losses + user.draws + user.flees;
    return games == 0 ? 0 : static_cast<unsigned>(uint64_t{user.wins} * 100 / games);
}

std::string cutNumber(int64_t number, size_t limit)
{
    // With a limit of 7, 1234567 stays whole and 12345678 becomes "1234567...". A minus sign
    // counts as a character.
    const std::string text = std::to_string(number);
    return text.size() > limit ? text.substr(0, limit) + "..." : text;
}

ClipText& addNickText(Node& placeholder)
{
    return addClipTextAt(placeholder, placeholder.size(), 30, {105, 13, 3});
}

void placeBeside(Node& frame, enGameRoleDir dir)
{
    // The anchor is the point the frame grows from: the bottom right corner for the next player,
    // so that it spreads to the left, and the bottom left corner otherwise.
    frame.setAnchor(dir == enGameRoleDir::Next ? Vec2(1, 0) : kAnchorBottomLeft);
    frame.setPosition(dir == enGameRoleDir::Own    ? Vec2(80, 70)
                      : dir == enGameRoleDir::Next ? Vec2(1000, 265)
                                                   : Vec2(134, 265));
}

} // namespace

RoleInfoPanel::RoleInfoPanel()
    : m_root(ui::addLayout(*this, "game/GameRoleInfo.csb")), m_frame(ui::get(m_root, "bg_kuang"))
{
    setTouchListener({.ended = [this](const Touch& touch) {
        if (!m_frame.hitTest(touch.location))
            close();
    }});
}

void RoleInfoPanel::showHead(const UserData& user, float size)
{
    Node& place = ui::get(m_root, "head_bg");
    // The panel is reused, so the head of the previous player has to go before the new one is
    // added.
    m_head.remove();
    m_head = place.addChild<Node>(makeHead(user, size));
    m_head->setPosition(place.size().center());
}

GameRoleInfoLayer::GameRoleInfoLayer() : m_name(addClipTextAt(ui::get(root(), "name_text"), {340, 23}, 20, kBlack)) {}

void GameRoleInfoLayer::refresh(const UserData& user)
{
    setVisible(true);
    showHead(user, kPlainHeadSize);
    ui::get<Sprite>(root(), "gender_sp").setPicture(format("game/player_gender_%d.png", user.gender == kGenderMan));
    m_name.setString(shownName(user));
    ui::setText(root(), "id_text", std::to_string(user.gameId));
    ui::setText(root(), "money_text", std::to_string(user.gold));
    ui::setText(root(), "win_text", format("%u%% %u胜 %u负", winRate(user), user.wins, user.losses));
}

GrowingRoleInfoLayer::GrowingRoleInfoLayer() : m_name(addNickText(ui::get(frame(), "nick_text"))) {}

void GrowingRoleInfoLayer::refresh(const UserData& user)
{
    setVisible(true);
    placeBeside(frame(), GameDataMgr::getInstance().getRoleDir(user.chair));
    // A shrink begun by `close` may still be running, and its last step would hide the panel just
    // opened for the new player.
    frame().stopAllActions();
    frame().setScale(kSmallest);
    frame().runAction(act::scaleTo(kGrowSeconds, 1));

    showHead(user, ui::get(frame(), "head_bg").size().height);
    m_name.setString(shownName(user));
    ui::setText(frame(), "id_text", cutNumber(user.gameId, 17));
    ui::setText(frame(), "money_text", "0.00");
    ui::setText(frame(), "score_text", cutNumber(user.gold, 7));
    ui::setText(frame(), "win_text", cutNumber(user.wins, 13));
    ui::setText(frame(), "lost_text", cutNumber(user.losses, 13));
}

void GrowingRoleInfoLayer::close()
{
    // A growth still under way would work against the shrink. The panel stays visible until the
    // shrink has ended, half a second later.
    frame().stopAllActions();
    frame().runAction(act::sequence(act::scaleTo(kGrowSeconds, kSmallest), [this] { setVisible(false); }));
}

} // namespace table
