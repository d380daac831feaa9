#include "hall/Personal.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "LibExSrc/ClipText.h"
#include "PublicSrc/InputRules.h"
#include "PublicSrc/Prompts.h"
#include "core/HeaderRequest.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "hall/BankShow.h"
#include "hall/HeadChooser.h"
#include "hall/PasswordPanel.h"
#include "hall/shop/Shop.h"

namespace hall {

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kHeadSize = 190;
constexpr Size kNameBox{200, 40};
constexpr int kNameFont = 28;
constexpr float kBalanceWidth = 200;
constexpr uint16_t kTopLevel = 60;

constexpr Choice kDataTab{"Button_personal", "personal_res/info_personalIcon.png", "personal_res/info_personalBtn.png"};
constexpr Choice kLoginPasswordTab{"Button_modifyLoginPass", "personal_res/info_pwdIcon.png",
                                   "personal_res/info_loginPassModifyBtn.png"};
constexpr Choice kBankPasswordTab{"Button_modifyBankPass", "personal_res/info_bankpwdIcon.png",
                                  "personal_res/info_bankPassModifyBtn.png"};
constexpr Choice kMan{"Button_sex_1", "personal_res/info_sex_1.png", "personal_res/info_sex_0.png"};
constexpr Choice kWoman{"Button_sex_0", "personal_res/info_sex_1.png", "personal_res/info_sex_0.png"};

void showName(Node& place, const std::string& name)
{
    place.removeAllChildren();
    place.add<ClipText>(kNameBox, name, kNameFont).setAnchorPoint(kAnchorLeft);
}

std::string nickNameComplaint(const std::string& nickName)
{
    if (hasSpace(nickName))
        return "昵称中不能有空格";
    if (nickName.empty())
        return "昵称不能为空,请输入昵称";
    return isNameLength(getaccountlength(nickName)) ? "" : "请输入6-32位字符";
}

} // namespace

Personal::Personal() : SlidePage("personal_res/PersonalMain.csb", "Button_return") {}

void Personal::init()
{
    SlidePage::init();
    m_data = &ui::addLayout(root(), "personal_res/Personal.csb");
    m_loginPassword = &root().add<PasswordPanel>(PasswordPanel::Kind::Login, m_requests);
    m_bankPassword = &root().add<PasswordPanel>(PasswordPanel::Kind::Bank, m_requests);
    ui::onClick(root(), kDataTab.button, [this] { buttonEventWithMenu(Tab::Data); });
    ui::onClick(root(), kLoginPasswordTab.button, [this] { buttonEventWithMenu(Tab::LoginPassword); });
    ui::onClick(root(), kBankPasswordTab.button, [this] { buttonEventWithMenu(Tab::BankPassword); });
    buttonEventWithMenu(Tab::Data);

    bindDataPanel();
    showData();
    showLevel();
    showHead(HeaderRequest::createOwn());
    m_requests.onAccepted = std::bind_front(&Personal::onAccepted, this);
    keep(events().listen(qvEvent_User_Data_Change, std::bind_front(&Personal::onDataChanged, this)));
}

void Personal::popPersonal()
{
    slideIn(kSlideSeconds);
}

void Personal::buttonEventWithMenu(Tab tab)
{
    m_data->setVisible(tab == Tab::Data);
    m_loginPassword->setVisible(tab == Tab::LoginPassword);
    m_bankPassword->setVisible(tab == Tab::BankPassword);
    kDataTab.show(root(), tab == Tab::Data);
    kLoginPasswordTab.show(root(), tab == Tab::LoginPassword);
    kBankPasswordTab.show(root(), tab == Tab::BankPassword);
}

void Personal::bindDataPanel()
{
    for (const char* name : {"Button_exchange", "Button_purchase"})
        ui::onClick(*m_data, name, [this] { openPage(*this, &Shop::popShop); });
    ui::onClick(*m_data, "Button_takeCoin", [this] { openPage(*this, &BankShow::popBank); });
    ui::onClick(*m_data, "Button_head", [this] { buttonEventWithUploadRes(); });
    ui::onClick(*m_data, kMan.button, [this] { changeGender(kGenderMan); });
    ui::onClick(*m_data, kWoman.button, [this] { changeGender(kGenderWoman); });

    auto& box = ui::get<ui::EditBox>(*m_data, "nick_box");
    ui::onClick(*m_data, "ModifyNikeName", [this, &box] {
        showNickNameBox(true);
        box.setText({});
        box.beginEditing();
    });
    box.onEnd([this] { showNickNameBox(false); });
    box.onReturn([this, &box] { changeNickName(box.text()); });
}

void Personal::showData()
{
    const auto& data = HallDataMgr::getInstance();
    showName(ui::get(*m_data, "Text_account"), data.account);
    showName(ui::get(*m_data, "Text_nick"), data.nickName);
    ui::setText(*m_data, "Text_id", std::to_string(data.gameId));
    setFittedText(*m_data, "Text_ingot", std::to_string(data.ingot), kBalanceWidth);
    setFittedText(*m_data, "Text_coin", std::to_string(data.gold), kBalanceWidth);
    setFittedText(*m_data, "Text_bean", format("%0.2f", data.bean), kBalanceWidth);
    kMan.show(*m_data, data.gender != kGenderWoman);
    kWoman.show(*m_data, data.gender == kGenderWoman);
}

void Personal::showLevel()
{
    const tagLevelInfo& level = HallDataMgr::getInstance().levelInfo;
    const uint64_t earned = std::min(level.experience, level.nextExperience);
    const uint64_t percent = level.nextExperience > 0 ? earned * 100 / level.nextExperience : 0;
    ui::get<AtlasLabel>(*m_data, "level_number").setText(std::to_string(level.level));
    ui::get<ui::LoadingBar>(*m_data, "level_bar_full").setPercent(static_cast<float>(percent));
    ui::setText(*m_data, "Text_percent", std::to_string(percent) + "％");

    const bool atTop = level.level == kTopLevel;
    ui::setText(*m_data, "Text_0",
                atTop ? "您已经是满级" : "下次升级还需要" + std::to_string(level.nextExperience - earned) + "经验");
    ui::setText(*m_data, "Text_2",
                "奖励" + std::to_string(level.rewardGold) + "游戏币+" + std::to_string(level.rewardIngot) + "元宝");
    ui::get(*m_data, "Text_2").setVisible(!atTop);
}

void Personal::showHead(const std::shared_ptr<HeaderRequest>& head)
{
    Node& frame = ui::get(*m_data, "Button_head");
    head->setHeadSize(kHeadSize);
    head->setPosition(frame.size().center());
    m_head.remove();
    m_head = frame.addChild(head);
}

void Personal::onDataChanged(UserDataChange change)
{
    const auto& data = HallDataMgr::getInstance();
    if (change == UserDataChange::HeadPicture)
        showHead(HeaderRequest::createwithFaceID(data.faceId, data.customFaceId, data.userId, data.gender));
    else
        showData();
}

void Personal::onAccepted(PersonalData::Change change)
{
    if (change == PersonalData::Change::LoginPassword)
        m_loginPassword->clear();
    else if (change == PersonalData::Change::BankPassword)
        m_bankPassword->clear();
    else
        showData();
}

void Personal::showNickNameBox(bool editing)
{
    ui::get(*m_data, "nick_box").setVisible(editing);
    for (const char* name : {"Text_nick", "ModifyNikeName"})
        ui::get(*m_data, name).setVisible(!editing);
}

void Personal::changeNickName(const std::string& nickName)
{
    if (refuse(nickNameComplaint(nickName)))
        return;
    showWait("修改昵称中...");
    m_requests.sendAlterIndividual(nickName, HallDataMgr::getInstance().gender);
}

void Personal::changeGender(uint8_t gender)
{
    const auto& data = HallDataMgr::getInstance();
    if (gender == data.gender)
        return;
    showWait("发送资料中...");
    m_requests.sendAlterIndividual(data.nickName, gender);
}

void Personal::buttonEventWithUploadRes()
{
    auto& chooser = root().addAt<HeadChooser>({.tag = HeadChooser::kTag});
    chooser.onPhoto = [this] { m_photos.openPhoto(std::bind_front(&Personal::photocomplete, this)); };
    chooser.onBuiltIn = [this](uint16_t index) {
        showWait("正在上传图片");
        m_requests.sendSystemFaceInfo(index);
    };
}

void Personal::photocomplete(const Image& photo)
{
    showWait("正在提交......");
    m_requests.sendCustomFaceInfo(photo);
}

} // namespace hall
