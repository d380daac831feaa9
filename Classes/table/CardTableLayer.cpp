/*
 * Connects a card table's chat, settings and player panels with its seats and the scene. Panels
 * are made on first use, added above the table and shown again later through the kept pointers.
 * What the player does arrives in uiMsg, which acts on the code and the payload type together.
 * Anonymous tables get no chat and no player details.
 */
#include "table/CardTableLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "table/GameChatLayer.h"
#include "table/GameRoleInfoLayer.h"
#include "table/SeatNode.h"
#include "table/SettingLayer.h"

namespace table {
namespace {

constexpr int kPanelZ = 100;

} // namespace

CardTableLayer::CardTableLayer(UIMessageInterface& scene, const SoundControlTraits& settings, const ChatTraits& chat)
    : m_scene(scene), m_settingTraits(settings), m_chatTraits(chat)
{
}

bool CardTableLayer::uiMsg(UIMsgClass msgClass, int code, const std::any& data)
{
    if (msgClass != UIMsgClass::Game)
        return true;
    const Chair own = HallDataMgr::getInstance().chair;
    // A pointer any_cast gives null for another type instead of throwing, so a known code with the
    // wrong payload is ignored. Faces are picked from 0 but numbered from 1: index 0 shows face 1.
    if (const auto* text = std::any_cast<std::string>(&data); text && code == kMsgOwnText)
        showChat(own, {.text = *text});
    else if (const auto* index = std::any_cast<int>(&data); index && code == kMsgOwnFace)
        showChat(own, {.kind = tagChatRecord::Kind::Face, .faceNumber = static_cast<uint32_t>(*index + 1)});
    else if (const auto* userId = std::any_cast<uint32_t>(&data); userId && code == kMsgShowUser)
        showUser(*userId);
    return true;
}

void CardTableLayer::showChat(Chair chair, const tagChatRecord& line)
{
    if (SeatNode* seat = seatOf(chair); seat && !isAnonymous())
        seat->showChat(line);
}

std::shared_ptr<RoleInfoPanel> CardTableLayer::makeInfoPanel() const
{
    return engine::make<GameRoleInfoLayer>();
}

void CardTableLayer::showChatPanel()
{
    if (isAnonymous())
        return;
    if (!m_chat)
        m_chat = &addAt<GameChatLayer>({.z = kPanelZ}, m_chatTraits, this);
    m_chat->showGameChat(true);
}

void CardTableLayer::showSettings()
{
    if (!m_settings)
        m_settings = &addAt<SettingLayer>({.z = kPanelZ}, m_settingTraits);
    m_settings->showLayer(true);
}

void CardTableLayer::showUser(uint32_t userId)
{
    const UserPtr user = HallDataMgr::getInstance().getUserData(userId);
    // Checked before the panel is made, so an unknown user opens nothing.
    if (!user || isAnonymous())
        return;
    if (!m_info)
        m_info = &addChild(makeInfoPanel(), kPanelZ);
    m_info->refresh(*user);
}

void CardTableLayer::quit(bool inRound)
{
    // Nothing is left here: the scene receives the wish, with the round state as a bool payload.
    m_scene.uiMsg(UIMsgClass::Game, kMsgLeave, inRound);
}

} // namespace table
