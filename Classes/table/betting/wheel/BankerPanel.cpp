/*
 * Draws the bank's holder, the list of applicants and the button between applying and cancelling.
 * `m_banker` is the state behind the drawing: its chair decides whether `showBanker` draws the
 * system or a user. The chair events change the list and the button, and a change of banker also
 * starts a new record. Applicants are kept only as rows under their user ids, so each event first
 * looks up the chair's user.
 */
#include "table/betting/wheel/BankerPanel.h"

#include "core/TextUtil.h"
#include "engine/ui/Ui.h"
#include "table/betting/wheel/Widgets.h"

using namespace engine;

namespace table::wheel {
namespace {

constexpr int kTextWidth = 145;
constexpr int kNameFontSize = 23;
constexpr float kSystemHeadMargin = 3;
constexpr float kHeadMargin = 2;
constexpr RowStyle kApplicantRow{
    .head = {28, 26}, .headMargin = 4, .name = {56, 37}, .coin = {56, 15}, .gold = {77, 15}, .goldWidth = 100};

} // namespace

BankerPanel::BankerPanel(Node& root, const TableState& table)
    : m_table(table), m_info(ui::get(root, "bankListBg/bankInfoBg")),
      m_applicants(ui::get<ui::ListView>(root, "bankListBg/bankListView")),
      m_button(ui::get<ui::Button>(root, "bankListBg/applyBankBtn"))
{
    // Gives a click handler a valid tag to read before the first `updateButton`.
    m_button.setTag(kTagApply);
}

void BankerPanel::showBanker()
{
    if (m_banker.chair == kNoChair)
        setSystemBankInfo();
    else if (const UserPtr user = m_table.users.at(m_banker.chair))
        setBankInfo(*user);
}

// Draws the system as a made-up user with 0 gold. Rounds and score still come from `m_banker`,
// which this leaves unchanged, chair included.
void BankerPanel::setSystemBankInfo()
{
    const UserData system{{.userId = 1, .faceId = 1, .gender = kGenderMan}, "系统坐庄"};
    showHead(ui::get(m_info, "headBg"), system, kSystemHeadMargin);
    ui::setText(m_info, "nickName", system.nickName);
    ui::setText(m_info, "chipNum", "0");
    showRounds();
    showScore();
}

void BankerPanel::setBankInfo(const UserData& user)
{
    m_banker.gold = user.gold;
    // Multiplying before dividing keeps the integer result close: size 20 gives 33. Both amounts
    // are fitted with this size.
    const int fontSize = static_cast<int>(ui::get<Label>(m_info, "scoreNum").fontSize()) * 5 / 3;
    ui::setText(m_info, "scoreNum", getStringByWidth(m_table.text(m_banker.score), fontSize, kTextWidth, true));
    ui::setText(m_info, "chipNum", getStringByWidth(m_table.text(m_banker.gold), fontSize, kTextWidth, true));
    ui::setText(m_info, "nickName", getStringByWidth(user.nickName, kNameFontSize, kTextWidth, true));
    showHead(ui::get(m_info, "headBg"), user, kHeadMargin);
    showRounds();
}

void BankerPanel::showRounds() const
{
    ui::setText(m_info, "bankNum", std::to_string(m_banker.rounds));
}

void BankerPanel::showScore() const
{
    ui::setText(m_info, "scoreNum", m_table.text(m_banker.score));
}

// The own row in the list is the only record of a pending application, so the list must be up to
// date before this runs.
void BankerPanel::updateButton(bool enabled) const
{
    setApplayBtnStatus(!isOwnBank() && !findRow(m_applicants, ownUser().userId), enabled);
}

void BankerPanel::setApplayBtnStatus(bool apply, bool enabled) const
{
    m_button.setTag(apply ? kTagApply : kTagCancel);
    if (apply)
        m_button.setPictures("studioUi/anniu7.png", "studioUi/anniu8.png");
    else
        m_button.setPictures("studioUi/bt_cancelBank_0.png", "studioUi/bt_cancelBank_1.png");
    setUsable(m_button, enabled);
}

void BankerPanel::onApplyBanker(Chair chair)
{
    // A repeated application moves the user to the end of the list instead of adding a second row.
    removeBankInfoFromBankListView(chair);
    if (const UserPtr user = m_table.users.at(chair))
        m_applicants.pushItem(createApplyBankInfoView(*user));
    if (isOwnChair(chair))
        setApplayBtnStatus(false, true);
}

void BankerPanel::onCancelBanker(Chair chair)
{
    removeBankInfoFromBankListView(chair);
    if (isOwnChair(chair))
        setApplayBtnStatus(true, true);
}

void BankerPanel::onChangeBanker(Chair chair)
{
    // Rounds, score and gold fall back to 0 here. A caller that knows the new banker's figures has
    // to set them afterwards and show them again.
    m_banker = {.chair = chair};
    removeBankInfoFromBankListView(chair);
    showBanker();
    updateButton();
}

std::shared_ptr<Node> BankerPanel::createApplyBankInfoView(const UserData& user) const
{
    auto item = make<Sprite>("studioUi/dikuang4.png");
    fillRow(*item, kApplicantRow, user, m_table.shown(user.gold));
    return item;
}

void BankerPanel::removeBankInfoFromBankListView(Chair chair) const
{
    // Rows carry user ids, not chairs, so this works only while the table still knows the chair's
    // user.
    if (const UserPtr user = m_table.users.at(chair))
        removeRow(m_applicants, user->userId);
}

} // namespace table::wheel
