/*
 * Shows one user at one place of the table, through nodes that are looked up once in the layout
 * and stay owned by it. seatUser() and clear() switch the panel between taken and empty, and the
 * remaining methods update single parts of it. The chat bubble lives apart from the user: it is
 * filled, sized to its content and then fades by itself.
 */
#include "duel/common/Seat.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/HeaderRequest.h"
#include "core/ScoreText.h"
#include "core/TextUtil.h"
#include "duel/common/Panels.h"
#include "table/BubbleText.h"
#include "table/SeatNode.h"

using namespace engine;

namespace duel {

namespace {

constexpr char kHeadName[] = "head";
constexpr float kHeadSize = 90;
constexpr int kFontSize = 18;
constexpr float kWidestChat = 230;
constexpr Size kFaceBubble{120, 48};

} // namespace

// The layout must have all three nodes for the index, such as "infoBtn2", "cardLayout2" and
// "chatBg2". clear() works on the panel, so it comes after the look-ups.
Seat::Seat(Node& root, int index, const SeatStyle& style)
    : m_index(index), m_headOffset(style.headOffset), m_panel(&ui::get(root, "infoBtn" + std::to_string(index))),
      m_cardArea(&ui::get(root, "cardLayout" + std::to_string(index))),
      m_bubble(&ui::get(root, "chatBg" + std::to_string(index)))
{
    m_bubble->setVisible(false);
    clear();
}

// The own name is shown in any room. In an anti-cheat room the others all get the same word for a
// guest.
std::string Seat::shownName() const
{
    if (!m_user)
        return {};
    return m_index != 0 && HallDataMgr::getInstance().room.isAntiCheat() ? "游客" : m_user->nickName;
}

// Can be called again for a user who is already seated: the old head is found by its name and
// removed first, so heads do not pile up. The name is cut to the panel's width less the margin.
void Seat::seatUser(const UserPtr& user, int nameMargin)
{
    m_user = user;
    m_panel->setVisible(true);
    m_panel->removeChildByName(kHeadName);
    const auto head = m_index == 0 ? HeaderRequest::createOwn() : table::makeHead(*user, kHeadSize);
    head->setName(kHeadName);
    head->setHeadSize(kHeadSize);
    m_panel->addChild(head, 1).setPosition(m_panel->size().center() + m_headOffset);
    const int width = static_cast<int>(m_panel->size().width) - nameMargin;
    ui::setText(*m_panel, "nickName", getStringByWidth(shownName(), kFontSize, width, true));
    showGold(user->gold);
    part("bankImg").setVisible(false);
}

void Seat::clear()
{
    m_user = nullptr;
    m_panel->setVisible(false);
    m_panel->removeChildByName(kHeadName);
    part("addBg").setVisible(false);
}

void Seat::showGold(int64_t gold) const
{
    const int width = static_cast<int>(m_panel->size().width) - 10;
    ui::setText(*m_panel, "goldNum", getStringByWidth(getScorewithComma(gold), kFontSize, width, true));
}

void Seat::showStake(const std::string& text) const
{
    part("addBg").setVisible(true);
    ui::setText(*m_panel, "addBg/addNum", text);
}

void Seat::messageChat(const std::string& text) const
{
    auto& label = ui::get<Label>(*m_bubble, "chatText");
    // Drops the wrapping of an earlier long text, so that the width measured below is that of a
    // single line.
    label.setDimensions({});
    label.setText(text);
    // Only a text wider than 230 is wrapped; a shorter one keeps a bubble that fits it closely.
    if (label.size().width > kWidestChat) {
        label.setDimensions({kWidestChat, 0});
        table::setBubbleText(label, text);
    }
    m_bubble->setSize({label.size().width + 24, label.size().height + 10});
    label.setPosition(m_bubble->size().center());
}

void Seat::messageBrow(uint32_t index) const
{
    auto& face = ui::get<Sprite>(*m_bubble, "browImg");
    face.setPicture(browPicture(index));
    m_bubble->setSize(kFaceBubble);
    face.setPosition(kFaceBubble.center());
}

void Seat::showChat(const tagChatRecord& line) const
{
    const bool isFace = line.kind == tagChatRecord::Kind::Face;
    ui::get(*m_bubble, "chatText").setVisible(!isFace);
    ui::get(*m_bubble, "browImg").setVisible(isFace);
    if (isFace)
        messageBrow(line.faceNumber - 1);
    else
        messageChat(line.text);

    // A line can arrive while the last one is fading. Without the stop, the old sequence would go
    // on and hide the new line too early; the opacity is reset because the fade may have lowered
    // it.
    m_bubble->stopAllActions();
    m_bubble->setOpacity(255);
    m_bubble->setVisible(true);
    m_bubble->runAction(act::sequence(act::delay(1.5F), act::fadeOut(1.3F), act::hide()));
}

// Skips other children, such as a sprite that names the hand. The order is that of the card area's
// children, so callers can take the front one for the first card.
std::vector<CardSprite*> Seat::cards() const
{
    std::vector<CardSprite*> found;
    for (const auto& child : m_cardArea->children()) {
        if (auto* card = dynamic_cast<CardSprite*>(child.get()))
            found.push_back(card);
    }
    return found;
}

} // namespace duel
