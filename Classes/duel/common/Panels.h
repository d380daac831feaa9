#pragma once

#include "core/Records.h"
#include "engine/ui/Ui.h"

#include <deque>

// The pop-ups of the five-seat tables.
namespace duel {

/// A received chat line under the name that its sender had.
struct ChatEntry {
    std::string sender;
    tagChatRecord line;
};

/// The picture of an expression, counted from 0.
std::string browPicture(uint32_t index);

struct ChatStyle {
    size_t longestInput = 0;
    /// In characters; a longer text is refused.
    int longestLine = 0;
};

/// Quick phrases, expressions, the history and an input box. It sends one message and closes.
class ChatLayer : public engine::Layer {
public:
    ChatLayer(const ChatStyle& style, const std::vector<ChatEntry>& history);

private:
    void initPhrases();
    void initBrows();
    void initRecordUi(const std::vector<ChatEntry>& history);
    void showTab(size_t shown);
    /// False when the text is refused.
    bool sendText(const std::string& text);

    const ChatStyle m_style;
    engine::Node& m_root;
};

struct SettingStyle {
    const char* background = nullptr;
    /// Where the other pictures are.
    const char* folder = nullptr;
    int z = 0;
};

/// The two volumes and the mute box. A touch that ends beside it closes it.
class SettingLayer : public engine::Layer {
public:
    explicit SettingLayer(const SettingStyle& style);
};

/// Up to three short notices below the top of the screen, which go by themselves.
class TipStack : public engine::Node {
public:
    void showTips(const std::string& text);
    void showTips(const std::shared_ptr<engine::Node>& tip);

private:
    void removeOldest();

    std::deque<engine::Node*> m_tips;
};

/// Grows the layout's "userInfoBg" out of a seat, and shrinks it back on a touch beside it. Its owner fills it.
class UserInfoPanel {
public:
    explicit UserInfoPanel(engine::Node& panel);
    UserInfoPanel(const UserInfoPanel&) = delete;
    UserInfoPanel& operator=(const UserInfoPanel&) = delete;

    engine::Node& node() const { return m_panel; }
    bool isIdle() const { return m_panel.actionCount() == 0; }
    void open(engine::Vec2 from);

private:
    engine::Node& m_panel;
    engine::Vec2 m_origin;
};

} // namespace duel
