#pragma once

#include "core/SoundControls.h"
#include "table/ChatTableView.h"
#include "table/TableMessages.h"

namespace table {

class GameChatLayer;
class RoleInfoPanel;
class SeatNode;
class SettingLayer;

/// The table layer of a landlord or bull game, as far as they are alike: the chat, settings and player panels, made on
/// first use above everything else, the chat bubbles, and the request to leave. An anti-cheat room has no chat and no
/// player panel.
class CardTableLayer : public UILayer {
public:
    CardTableLayer(UIMessageInterface& scene, const SoundControlTraits& settings, const ChatTraits& chat = {});

    /// Takes `kMsgOwnText`, `kMsgOwnFace` and `kMsgShowUser`.
    bool uiMsg(UIMsgClass msgClass, int code, const std::any& data) override;
    void showChat(Chair chair, const tagChatRecord& line);

protected:
    /// Null for a chair that no seat shows.
    virtual SeatNode* seatOf(Chair chair) const = 0;
    /// By default the plain one.
    virtual std::shared_ptr<RoleInfoPanel> makeInfoPanel() const;

    void showChatPanel();
    void showSettings();
    /// Asks the scene to leave the table.
    void quit(bool inRound);

private:
    void showUser(uint32_t userId);

    UIMessageInterface& m_scene;
    const SoundControlTraits m_settingTraits;
    const ChatTraits m_chatTraits;
    GameChatLayer* m_chat = nullptr;
    SettingLayer* m_settings = nullptr;
    RoleInfoPanel* m_info = nullptr;
};

} // namespace table
