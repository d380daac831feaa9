/*
 * Builds a player's seat from a layout and fills it from user records and chat lines.
 * updateRoleInfo fills and shows it, clearUser empties and hides it, and a user id of 0 marks it
 * empty and blocks taps. Text and face share one bubble: showChat picks one of them, sizes the
 * bubble for it, shifts it to fit the screen's height and schedules its hiding. The helpers for
 * names, heads and clipped texts also work without a seat.
 */
#include "table/SeatNode.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "LibExSrc/ClipText.h"
#include "core/CUtilEx.h"
#include "core/HeaderRequest.h"
#include "core/LabelFit.h"
#include "engine/Director.h"
#include "engine/ui/Ui.h"
#include "table/ChatReader.h"
#include "table/TableMessages.h"

namespace table {
namespace {

using namespace engine;

constexpr int kNameFontSize = 14;
constexpr int kChatFontSize = 20;
constexpr float kChatTextWidth = 150;
/// A text this high makes its bubble grow.
constexpr float kTallText = 45;
constexpr float kTallTextPadding = 15;
/// The tail takes the bubble's lowest part.
constexpr Vec2 kBubbleMiddle{0.5, 0.55};
constexpr size_t kLongestGold = 12;
constexpr size_t kCutGold = 10;

Vec2 middleOf(const Node& bubble)
{
    // A bubble of 168 by 45 gives 84 and 24.75.
    return {bubble.size().width * kBubbleMiddle.x, bubble.size().height * kBubbleMiddle.y};
}

} // namespace

bool isAnonymous()
{
    return HallDataMgr::getInstance().room.isAntiCheat();
}

std::string shownName(const UserData& user)
{
    const bool isOwn = user.userId == HallDataMgr::getInstance().userId;
    // The player's own name stays readable even in an anonymous room.
    return isAnonymous() && !isOwn ? "玩家" : user.nickName;
}

std::shared_ptr<HeaderRequest> makeHead(const UserData& user, float size)
{
    auto head = HeaderRequest::createwithFaceID(user.faceId, user.customFaceId, user.userId, user.gender);
    head->setName("head");
    head->setHeadSize(size);
    return head;
}

ClipText& addClipTextAt(Node& placeholder, Size size, int fontSize, Color color)
{
    // The position is in the parent's coordinates, so the text goes beside the placeholder, not
    // into it. A placeholder without a parent holds the text itself.
    Node& holder = placeholder.parent() ? *placeholder.parent() : placeholder;
    auto& text =
        holder.addAt<ClipText>({.position = placeholder.position(), .z = placeholder.zOrder()}, size, "", fontSize);
    text.setAnchorPoint(kAnchorBottomLeft);
    text.setTextColor(color);
    return text;
}

// Members are initialised in the order of their declaration. The layout must come first, since the
// name and the bubble are looked up in it, and the bubble must come before its text and face.
SeatNode::SeatNode(const SeatStyle& style, UIMessageInterface& notify, bool bubbleGrowsLeft)
    : m_style(style), m_item(ui::addLayout(*this, "game/GameRoleItem.csb")),
      m_name(addClipTextAt(ui::get(m_item, "name_text"), style.nameSize, kNameFontSize, kYellow)),
      m_bubble(ui::get<ui::ImageView>(m_item, "chat_bg")), m_chatText(m_bubble.add<Label>("", kChatFontSize, kBlack)),
      m_chatFace(ui::get<Sprite>(m_bubble, "chat_face"))
{
    const BubbleStyle& bubble = style.bubble;
    m_bubble.setPicture(bubbleGrowsLeft ? bubble.leftwardPicture : bubble.rightwardPicture);
    m_bubble.setAnchor(bubbleGrowsLeft ? kAnchorRight : kAnchorLeft);
    // An offset of 40 to the right becomes -40 for a bubble that is anchored at its right edge.
    // keepBubbleOnScreen starts from this place each time, so its shifts do not add up.
    m_bubblePlace = {bubbleGrowsLeft ? -bubble.offset.x : bubble.offset.x, bubble.offset.y};
    m_bubble.setPosition(m_bubblePlace);
    // A height of 0 leaves the height to the wrapped text; textChat reads it to size the bubble.
    m_chatText.setDimensions({kChatTextWidth, 0});
    hideChat();
    setVisible(false);

    // Both press and release must lie on the tap area. The user id is read at the release, so the
    // message names whoever sits here then.
    setTouchListener({.began = [this](const Touch& touch) { return isOnTapArea(touch.location); },
                      .ended =
                          [this, &notify](const Touch& touch) {
                              if (isOnTapArea(touch.location))
                                  notify.uiMsg(UIMsgClass::Game, kMsgShowUser, m_userId);
                          },
                      .swallows = false});
}

void SeatNode::updateRoleInfo(const UserData& user)
{
    // The head is rebuilt only when the user changes; name and gold are refreshed on every call.
    // clearUser resets the id, so a returning user gets a new head.
    if (std::exchange(m_userId, user.userId) != user.userId)
        showHead(user);
    m_name.setString(shownName(user));
    std::string gold = std::to_string(user.gold);
    // Twelve digits stay whole, while 1234567890123 becomes "1234567890...".
    if (m_style.cutsGold && gold.size() > kLongestGold)
        gold = gold.substr(0, kCutGold) + "...";
    ui::setText(m_item, "coin_text", gold);
    fitLabelInto(ui::get(m_item, "coin_text"), ui::get(m_item, "head_bg").worldBox());
    setVisible(true);
}

void SeatNode::clearUser()
{
    // The old head picture stays in the hidden item until showHead replaces it, so the id is what
    // tells that the seat is empty.
    m_userId = 0;
    hideChat();
    setVisible(false);
}

const std::string& SeatNode::getRoleName() const
{
    return m_name.getString();
}

Sprite* SeatNode::head() const
{
    return m_head.get();
}

void SeatNode::showHead(const UserData& user)
{
    m_head.remove();
    m_head = m_item.addChild(makeHead(user, m_style.headSize));
    m_head->setPosition(m_style.headPosition);
}

bool SeatNode::isOnTapArea(Vec2 world) const
{
    const Node* area = m_style.tapArea ? m_item.find(m_style.tapArea) : m_head.get();
    return m_userId != 0 && area && area->hitTest(world);
}

void SeatNode::showChat(const tagChatRecord& line)
{
    const bool isFace = line.kind == tagChatRecord::Kind::Face;
    m_chatFace.setVisible(isFace);
    m_chatText.setVisible(!isFace);
    if (isFace)
        browChat(static_cast<int>(line.faceNumber));
    else
        textChat(line.text);
    // This needs the final size, so it follows textChat or browChat.
    keepBubbleOnScreen();

    // A line that arrives while the bubble still grows would otherwise leave two scale actions
    // running.
    m_bubble.stopAllActions();
    m_bubble.setScale(0.5F);
    m_bubble.setVisible(true);
    m_bubble.runAction(act::scaleTo(0.1F, 1));
    scheduleOnce("chatTipUpdater", m_style.bubble.seconds, [this] { hideChat(); });
}

void SeatNode::textChat(const std::string& text)
{
    const BubbleStyle& bubble = m_style.bubble;
    bool cut = false;
    // The estimated width limits the text first, then the number of lines does.
    const std::string kept =
        bubble.widestText > 0 ? CUtilEx::spliteUTF8Str(text, kChatFontSize, bubble.widestText, cut) : text;
    setBubbleText(m_chatText, cut ? kept + "..." : kept, bubble.mostLines);
    const float height = m_chatText.size().height;
    // Only the height adapts: a text 50 high gets a bubble of 65, one 40 high the style's own
    // height. The text is placed afterwards because its middle depends on this size.
    m_bubble.setSize({bubble.textSize.width, height >= kTallText ? height + kTallTextPadding : bubble.textSize.height});
    m_chatText.setPosition(middleOf(m_bubble));
}

void SeatNode::browChat(int faceNumber)
{
    m_bubble.setSize(m_style.bubble.faceSize);
    m_chatFace.setPicture(faceFrameName(faceNumber));
    m_chatFace.setScale(m_style.bubble.faceScale);
    m_chatFace.setPosition(m_style.bubble.faceAt.value_or(middleOf(m_bubble)));
}

void SeatNode::keepBubbleOnScreen()
{
    const Node& holder = *m_bubble.parent();
    const float height = m_bubble.size().height;
    const float highest = holder.convertFromWorld({0, winSize().height}).y - (1 - m_bubble.anchor().y) * height;
    const float lowest = holder.convertFromWorld({}).y + m_bubble.anchor().y * height;
    // With the anchor at half height, a bubble 60 high keeps its anchor at least 30 from the top
    // and bottom. If both limits cannot hold, the lower one wins.
    m_bubble.setPositionY(std::max(lowest, std::min(m_bubblePlace.y, highest)));
}

} // namespace table
