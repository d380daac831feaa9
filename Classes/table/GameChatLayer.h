#pragma once

#include "LibExSrc/ButtonGroup.h"
#include "core/UIBase.h"
#include "table/ChatTableView.h"

namespace engine::ui {
class EditBox;
}

namespace table {

/// The chat panel of the card tables: quick phrases, faces, the table's record and a line to type. It sends and records
/// the player's own lines; those of others reach the record through the scene. It starts hidden.
class GameChatLayer : public UILayer, private ButtonGroupListen {
public:
    /// `notify` is sent `kMsgOwnText` and `kMsgOwnFace`.
    GameChatLayer(const ChatTraits& traits, UIMessageInterface* notify);

    void showGameChat(bool show) { setVisible(show); }

private:
    using Rows = std::vector<std::shared_ptr<engine::Node>>;

    void onCheckStatuChange(engine::Node& box, bool checked) override;
    void addLists(engine::Node& area);
    void addInput(engine::Node& root);
    Rows phraseRows();
    Rows faceRows();
    Rows recordRows() const;

    void sendTyped();
    void onPhrase(size_t index);
    void sendText(const std::string& text);
    void sendFace(int faceNumber);
    void finishLine();

    const ChatTraits m_traits;
    UIMessageInterface* m_notify;
    ButtonGroup m_tabs{"chat_group", this};
    ChatTableView* m_phrases = nullptr;
    ChatTableView* m_faces = nullptr;
    ChatTableView* m_records = nullptr;
    engine::ui::EditBox* m_input = nullptr;
    /// The next tap on a phrase only ends the typing.
    bool m_editing = false;
};

/// Whether a text fits the chat request, which counts UTF-8 bytes. If not, a pop-up says so.
bool checkChatLength(const std::string& text);

} // namespace table
