/*
 * Keeps the bottom bar filled with the own user's name, head and gold, and switches one
 * information panel between the own user and another one. The constructor fills both and hides the
 * panel; after that, touches drive it. A direct child of the panel tagged kTagHead marks that
 * another user is shown: setUserInfo adds it, showOwnUser takes it away, and updateMyChipNum looks
 * for it before it writes gold into the panel.
 */
#include "table/betting/wheel/OwnPanel.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/HeaderRequest.h"
#include "core/TextUtil.h"
#include "engine/ui/Ui.h"
#include "table/SeatNode.h"
#include "table/betting/wheel/Widgets.h"

#include <charconv>

using namespace engine;

namespace table::wheel {
namespace {

constexpr int kTagUserWidget = 21;
constexpr float kHeadSize = 90;
constexpr float kHeadMargin = 13;
constexpr Vec2 kOtherHead{60, 308};
constexpr Vec2 kInfoPlace{568, 320};
constexpr float kFlySeconds = 0.45F;
constexpr float kGrowSeconds = 0.4F;
constexpr int kGoldFontSize = 20;
constexpr int kGoldWidth = 117;
constexpr int kScoreWidth = 180;
constexpr int kBarNameWidth = 189;
constexpr int kUserNameWidth = 270;

void setCutText(Node& panel, std::string_view name, const std::string& text, int width)
{
    auto& label = ui::get<Label>(panel, name);
    label.setText(getStringByWidth(text, static_cast<int>(label.fontSize()), width, true));
}

} // namespace

// The click handlers keep this object's address, so it has to stay in place for as long as they
// can be called.
OwnPanel::OwnPanel(Node& root, const TableState& table)
    : m_table(table), m_info(ui::get(root, "userInfoBg")), m_bar(ui::get(root, "buttomBg"))
{
    m_info.setVisible(false);
    showHead(ui::get(m_info, "headBg"), ownUser(), kHeadMargin);
    showOwnUser();
    fillBar();
    toggleOn("userInfoBg/exitBtn", root);
    toggleOn("buttomBg/headBtn", root);
    if (Node* widget = root.find(kTagUserWidget))
        ui::onClick(*widget, [this, widget] { openUserInfo(*widget); });
}

// Adds the head without removing an earlier one, so it runs once, from the constructor. With
// LoginType::None the bar gets the name but no head.
void OwnPanel::fillBar() const
{
    setCutText(m_bar, "nickName", ownUser().nickName, kBarNameWidth);
    if (HallDataMgr::getInstance().loginType == LoginType::None)
        return;
    Node& button = ui::get(m_bar, "headBtn");
    auto& head = button.addChild(HeaderRequest::createOwn(), 1);
    head.setHeadSize(kHeadSize);
    head.setPosition(button.size().center());
}

void OwnPanel::toggleOn(std::string_view path, Node& root) const
{
    // showOwnUser runs on closing as well as on opening, so a panel left with another user's data
    // goes back to the own user either way.
    auto& button = ui::onClick(root, path, [this] {
        toggleShown(m_info);
        showOwnUser();
    });
    if (Node* mark = button.child("headimg1")) {
        button.onTouch([mark](ui::TouchPhase phase) {
            mark->setVisible(phase == ui::TouchPhase::Began || phase == ui::TouchPhase::Moved);
        });
    }
}

void OwnPanel::showOwnUser() const
{
    const UserData user = ownUser();
    // Has to come before updateMyChipNum below, which leaves the panel's gold alone while this
    // child is there. The own head stays: it hangs in headBg, not in the panel itself.
    m_info.removeChildByTag(kTagHead);
    ui::get(m_info, "ownRows").setVisible(true);
    ui::get(m_info, "otherRows").setVisible(false);
    setCutText(m_info, "nickName", user.nickName, kUserNameWidth);
    ui::setText(m_info, "idNum", std::to_string(user.userId));
    showScore();
    updateMyChipNum();
}

void OwnPanel::updateMyChipNum() const
{
    const std::string gold = std::to_string(m_table.ownGold());
    ui::get<AtlasLabel>(m_bar, "goldNum").setText(getStringByWidth(gold, kGoldFontSize, kGoldWidth, true, '/'));
    if (!m_info.child(kTagHead))
        ui::setText(m_info, "goldNum", getStringByWidth(gold, kGoldFontSize, kGoldWidth, true));
}

void OwnPanel::showScore() const
{
    setCutText(m_info, "scoreNum", m_table.text(m_table.ownScore), kScoreWidth);
}

void OwnPanel::setUserInfo(const UserData& user) const
{
    m_info.removeChildByTag(kTagHead);
    m_info.addChild(makeHead(user, kHeadSize), 2, kTagHead).setPosition(kOtherHead);
    ui::get(m_info, "ownRows").setVisible(false);
    ui::get(m_info, "otherRows").setVisible(true);
    setCutText(m_info, "userName", user.nickName, kUserNameWidth);
    ui::setText(m_info, "goldNum", std::to_string(user.gold));
    ui::setText(m_info, "winNum", std::to_string(user.wins));
    ui::setText(m_info, "loseNum", std::to_string(user.losses));
}

void OwnPanel::openUserInfo(const Node& widget) const
{
    const auto* user = std::any_cast<UserPtr>(&widget.userData());
    // The flight lasts 0.45 s, the longer of the two spawned actions. A touch during it is
    // ignored, so the panel does not jump back to its start.
    const bool isFlying = m_info.actionCount() > 0;
    if (!user || !*user || isFlying)
        return;
    setUserInfo(**user);
    // Stays 0 when the widget's name does not begin with a number; a widget named "12" gives the
    // panel the tag 12.
    int number = 0;
    std::from_chars(widget.name().data(), widget.name().data() + widget.name().size(), number);
    m_info.setTag(number);
    m_info.setPosition(widget.position());
    m_info.setVisible(true);
    m_info.runAction(act::spawn(act::moveTo(kFlySeconds, kInfoPlace), act::scaleTo(kGrowSeconds, 1)));
}

} // namespace table::wheel
