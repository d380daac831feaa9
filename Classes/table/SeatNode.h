#pragma once

#include "core/Records.h"
#include "core/UIBase.h"
#include "engine/Label.h"
#include "engine/ui/ImageView.h"
#include "table/BubbleText.h"

#include <optional>

class ClipText;
class HeaderRequest;

namespace table {

struct BubbleStyle {
    /// For a bubble that grows to the right; the other is its mirror image.
    engine::Vec2 offset;
    const char* rightwardPicture = "game_chat_0.9.png";
    const char* leftwardPicture = "game_chat_1.9.png";
    float seconds = 2;
    /// The least size around a text.
    engine::Size textSize{168, 45};
    engine::Size faceSize{168, 45};
    /// Where an emoticon sits in its bubble; by default a little above the middle, as a text does.
    std::optional<engine::Vec2> faceAt;
    /// A bubble too low for a whole emoticon shows it smaller.
    float faceScale = 1;
    /// A text that is estimated wider is cut and ends in "..."; 0 is no limit.
    int widestText = 0;
    /// A text that needs more lines is cut and ends in "...".
    size_t mostLines = kBubbleLines;
};

struct SeatStyle {
    engine::Vec2 headPosition;
    float headSize = 100;
    engine::Size nameSize{100, 20};
    /// The node that takes the tap for the player's information; null for the head picture.
    const char* tapArea = nullptr;
    /// A gold text of more than 12 characters keeps 10 and ends in "...".
    bool cutsGold = false;
    BubbleStyle bubble;
};

/// A player at a card table: head picture, name, gold and chat bubble. A game's `GameRoleNode` adds its marks.
///
/// It loads "game/GameRoleItem.csb", whose root is a point, with the label "coin_text", the node "name_text" at the
/// name's bottom left corner, and the image "chat_bg" holding the image "chat_face". It starts hidden and empty.
class SeatNode : public UINode {
public:
    /// `notify` is sent `kMsgShowUser`. A seat on the right of the screen has its bubble grow leftwards.
    SeatNode(const SeatStyle& style, UIMessageInterface& notify, bool bubbleGrowsLeft);

    /// Shows the seat with that user, under the name that the room allows.
    void updateRoleInfo(const UserData& user);
    /// Hides and empties the seat.
    void clearUser();
    /// 0 while the seat is empty.
    uint32_t userId() const { return m_userId; }
    const std::string& getRoleName() const;

    /// Pops the bubble up with a text or a face.
    void showChat(const tagChatRecord& line);
    void hideChat() { m_bubble.setVisible(false); }

protected:
    engine::Node& item() const { return m_item; }
    /// Null before the first user; replaced for each new one.
    engine::Sprite* head() const;

private:
    void showHead(const UserData& user);
    bool isOnTapArea(engine::Vec2 world) const;
    void textChat(const std::string& text);
    void browChat(int faceNumber);
    /// A bubble over a seat at the edge moves in rather than leave the screen.
    void keepBubbleOnScreen();

    const SeatStyle m_style;
    engine::Node& m_item;
    ClipText& m_name;
    engine::ui::ImageView& m_bubble;
    engine::Vec2 m_bubblePlace;
    engine::Label& m_chatText;
    engine::Sprite& m_chatFace;
    engine::Ref<HeaderRequest> m_head;
    uint32_t m_userId = 0;
};

/// Whether the others at the table go without names, pictures, chat and details. It holds for the whole stay in an
/// anti-cheat room, also between rounds, when `EnterAntiCheat` only tells where standing up leads.
bool isAnonymous();
/// The user's nick name, but "玩家" for the others in an anti-cheat room.
std::string shownName(const UserData& user);
/// A head picture of that size which follows the user's custom picture.
std::shared_ptr<HeaderRequest> makeHead(const UserData& user, float size);
/// A one-line text with its bottom left corner at the placeholder, in the placeholder's parent.
ClipText& addClipTextAt(engine::Node& placeholder, engine::Size size, int fontSize, engine::Color color);

} // namespace table
