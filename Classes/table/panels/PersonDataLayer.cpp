#include "table/panels/PersonDataLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/InputRules.h"
#include "PublicSrc/Prompts.h"
#include "core/HeaderRequest.h"
#include "core/ScoreText.h"
#include "engine/Texture.h"
#include "engine/ui/Ui.h"
#include "table/panels/BankPanels.h"
#include "table/panels/ExchangeLayer.h"
#include "table/panels/PanelParts.h"

namespace wxhh_game {

using namespace engine;
using hall::kSystemTitle;
using hall::showMessage;
using table::setFitted;

namespace {

constexpr char kInfoTab[] = "CheckBox_userinfo";
constexpr char kLoginPasswordTab[] = "CheckBox_userpass";
constexpr char kBankPasswordTab[] = "CheckBox_bankpass";
constexpr char kMan[] = "CheckBox_gender_m";
constexpr char kWoman[] = "CheckBox_gender_w";
constexpr char kNickNameBox[] = "TextField_nick";
constexpr char kSubmitting[] = "正在提交......";
constexpr float kHeadSize = 190;
constexpr float kValueWidth = 300;
constexpr uint16_t kTopLevel = 60;

/// Why that tab cannot be chosen; null when it can.
const char* tabRefusal(const std::string& tab)
{
    const auto& data = HallDataMgr::getInstance();
    if (tab == kInfoTab)
        return nullptr;
    if (data.loginType == LoginType::Visitor)
        return "游客不能修改密码";
    if (tab == kLoginPasswordTab)
        return data.loginType == LoginType::Account ? nullptr : "第三方登录不能修改登录密码！";
    return data.bankEnabled ? nullptr : "请先去银行开通银行功能";
}

const char* nickNameRefusal(const std::string& nickName)
{
    if (!hall::isNameLength(hall::getaccountlength(nickName)))
        return "请输入6～32位字符";
    return hall::hasSpace(nickName) ? "昵称中请不要输入空格字符" : nullptr;
}

/// A channel keeps its players' nick names and genders itself. Says so, and whether it did.
bool refuseChannelLogin()
{
    return HallDataMgr::getInstance().loginType == LoginType::Channel && hall::refuse("第三方登录无法修改个人资料");
}

} // namespace

void PersonDataLayer::init()
{
    Node& root = ui::addLayout(*this, "info_res/LayerUserInfo.csb");
    table::closeOnTap(*this, "Button_return");
    root.add<table::Choices>(root, std::vector<std::string>{kInfoTab, kLoginPasswordTab, kBankPasswordTab},
                             std::bind_front(&PersonDataLayer::chooseTab, this));
    m_requests.onAccepted = m_requests.onRefused = [this](hall::PersonalData::Change) { showIdentity(); };
    infoinit();
}

bool PersonDataLayer::chooseTab(const std::string& tab)
{
    if (const char* refusal = tabRefusal(tab)) {
        showMessage(kSystemTitle, refusal);
        return false;
    }
    if (tab == kInfoTab)
        infoinit();
    else
        passinit(tab == kLoginPasswordTab ? Password::Login : Password::Bank);
    return true;
}

void PersonDataLayer::showPage(const std::string& layout)
{
    m_page.remove();
    m_page = ui::addLayout(*this, layout);
}

void PersonDataLayer::replaceWith(const std::shared_ptr<Node>& panel)
{
    parent()->addChild(panel, zOrder());
    removeFromParent();
}

void PersonDataLayer::infoinit()
{
    showPage("info_res/LayerInfo.csb");
    m_info = m_page;
    Node& page = *m_info;
    const auto& data = HallDataMgr::getInstance();
    setFitted(page, "Text_accounts", data.account, kValueWidth);
    ui::setText(page, "Text_id", std::to_string(data.gameId));

    auto& box = ui::get<ui::EditBox>(page, kNickNameBox);
    box.onBegin([&box] {
        if (refuseChannelLogin())
            box.endEditing();
    });
    box.onEnd([this, &box] { changeNickName(box.text()); });
    m_genders =
        &page.add<table::Choices>(page, std::vector<std::string>{kMan, kWoman}, [this](const std::string& name) {
            return changeGender(name == kMan ? kGenderMan : kGenderWoman);
        });

    ui::onClick(page, "Button_head", [this] { pickPhoto(); });
    ui::onClick(page, "Button_take", [this] { replaceWith(make<BankLayer>()); });
    for (const char* name : {"Button_exchange", "Button_recharge"})
        ui::onClick(page, name, [this] { replaceWith(ExchangeLayer::create()); }).setVisible(false);

    showLevel();
    showBalances();
    showIdentity();
}

void PersonDataLayer::showLevel()
{
    const tagLevelInfo& level = HallDataMgr::getInstance().levelInfo;
    const bool atTop = level.level >= kTopLevel;
    const uint64_t percent = level.nextExperience > 0 ? uint64_t{level.experience} * 100 / level.nextExperience : 0;
    ui::get<AtlasLabel>(*m_info, "AtlasLabel_level").setText(std::to_string(level.level));
    ui::get<ui::LoadingBar>(*m_info, "LoadingBar_level").setPercent(atTop ? 100 : static_cast<float>(percent));
    ui::setText(*m_info, "Text_percent", std::to_string(level.experience) + "/" + std::to_string(level.nextExperience));
    ui::setText(*m_info, "Text_exprience", atTop ? "已到达最高等级！" : "下次升级奖励");
    ui::setText(*m_info, "Text_reward",
                atTop ? "" : std::to_string(level.rewardGold) + "游戏币+" + std::to_string(level.rewardIngot) + "元宝");
}

void PersonDataLayer::showBalances()
{
    const auto& data = HallDataMgr::getInstance();
    setFitted(*m_info, "Text_ingot", getScorewithComma(data.ingot), kValueWidth);
    setFitted(*m_info, "Text_score", getScorewithComma(data.gold), kValueWidth);
    setFitted(*m_info, "Text_bean", getScorewithComma(table::wholeBeans()), kValueWidth);
}

void PersonDataLayer::showIdentity()
{
    if (!m_info)
        return;
    const auto& data = HallDataMgr::getInstance();
    ui::get<ui::EditBox>(*m_info, kNickNameBox).setText(data.nickName);
    m_genders->select(data.gender == kGenderWoman ? kWoman : kMan);
    showHead(HeaderRequest::createwithFaceID(data.faceId, data.customFaceId, data.userId, data.gender));
}

void PersonDataLayer::showHead(const std::shared_ptr<HeaderRequest>& head)
{
    Node& frame = ui::get(*m_info, "Button_head");
    head->setHeadSize(kHeadSize);
    head->setPosition(frame.size().center());
    frame.removeAllChildren();
    frame.addChild(head);
}

void PersonDataLayer::changeNickName(const std::string& nickName)
{
    const auto& data = HallDataMgr::getInstance();
    if (nickName.empty() || nickName == data.nickName)
        return showIdentity();
    if (const char* refusal = nickNameRefusal(nickName)) {
        showMessage(kSystemTitle, refusal);
        return showIdentity();
    }
    hall::showWait(kSubmitting);
    m_requests.sendAlterIndividual(nickName, data.gender);
}

bool PersonDataLayer::changeGender(uint8_t gender)
{
    if (refuseChannelLogin())
        return false;
    hall::showWait(kSubmitting);
    m_requests.sendAlterIndividual(HallDataMgr::getInstance().nickName, gender);
    return true;
}

void PersonDataLayer::pickPhoto()
{
    if (HallDataMgr::getInstance().loginType != LoginType::Account)
        return showMessage(kSystemTitle, "暂不支持第三方头像上传");
    m_photos.openPhoto(std::bind_front(&PersonDataLayer::photocomplete, this));
}

void PersonDataLayer::photocomplete(const Image& photo)
{
    if (m_info) {
        const int edge = static_cast<int>(kHeadSize);
        const auto preview = SpriteFrame::whole(std::make_shared<Texture>(photo.scaled(edge, edge)));
        showHead(make<HeaderRequest>(HallDataMgr::getInstance().userId, preview));
    }
    hall::showWait(kSubmitting);
    m_requests.sendCustomFaceInfo(photo);
}

void PersonDataLayer::passinit(Password which)
{
    showPage("info_res/LayerPass.csb");
    ui::onClick(*m_page, "Button_save", [this, which] { changePassword(which); });
}

void PersonDataLayer::changePassword(Password which)
{
    const std::string owner = which == Password::Login ? "登录" : "银行";
    const std::string& current = table::typed(*m_page, "TextField_old_pass");
    const std::string& wanted = table::typed(*m_page, "TextField_new_pass");
    const std::string& repeated = table::typed(*m_page, "TextField_ensure_pass");
    if (!hall::checkStrlength(current, owner + "密码") || !hall::checkStrlength(wanted, owner + "新密码") ||
        !hall::checkStrlength(repeated, owner + "确认密码"))
        return;
    if (wanted == current)
        return hall::showHint("新密码与原密码相同，请重新输入");
    if (wanted != repeated)
        return hall::showHint("两次输入的密码不一致,请重新输入");
    hall::showWait(kSubmitting);
    if (which == Password::Login)
        m_requests.sendAlterloginPass(current, wanted);
    else
        m_requests.sendAlterBankPass(current, wanted);
}

} // namespace wxhh_game
