#include "hall/Regist.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "PublicSrc/InputRules.h"
#include "PublicSrc/Prompts.h"
#include "core/Md5.h"
#include "core/TextUtil.h"
#include "engine/ui/Ui.h"
#include "hall/Login.h"
#include "hall/Screens.h"

namespace hall {

using namespace engine;

std::shared_ptr<Scene> Regist::createScene()
{
    return sceneOf(make<Regist>());
}

void Regist::init()
{
    m_root = &addHallLayout(*this, "load_res/RegistScene.csb");
    ui::onClick(*m_root, "Button_regist", [this] { buttonEventWithRegist(); });
    ui::onClick(*m_root, "Button_return", [] { fadeTo(Login::createScene()); });
    ui::onClick(*m_root, "Button_check", [this] { setAgreed(!m_agreed); });
    ui::onClick(*m_root, "Button_content", [this] {
        showMessage("注册说明", "注册会获取您的游戏信息（头像、账号、金币值、性别等)该信息不涉及个人隐私数据");
        setAgreed(true);
    });
}

void Regist::setAgreed(bool agreed)
{
    m_agreed = agreed;
    ui::get<ui::Button>(*m_root, "Button_check")
        .setPictures(agreed ? "load_res/bt_check_yes.png" : "load_res/bt_check_no.png");
}

bool Regist::checkSpaceStr(std::string_view text)
{
    if (!hasSpace(text))
        return false;
    showMessage(kSystemTitle, "帐号或密码中不能有空格");
    return true;
}

bool Regist::checkLength(int length)
{
    if (length == 0)
        showHint("用户名或密码不能为空，请重新输入");
    else if (length < kShortestName)
        showHint("用户名或密码长度小于6位，请重新输入");
    else if (length > kLongestName)
        showHint("用户名或密码长度超过32位，请重新输入");
    return isNameLength(length);
}

void Regist::buttonEventWithRegist()
{
    if (!m_agreed)
        return showMessage("", "请阅读注册说明！");
    const std::string account = typedText(*m_root, "regist_account");
    const std::string password = typedText(*m_root, "reigist_password");
    const std::string repeated = typedText(*m_root, "regist_confirm_4");
    if (checkSpaceStr(account) || checkSpaceStr(password) || checkSpaceStr(repeated))
        return;
    if (!checkLength(getaccountlength(account)) || !checkLength(strLength(password)) ||
        !checkLength(strLength(repeated)))
        return;
    if (password != repeated)
        return showMessage(kErrorTitle, "两次输入的密码不一致,请重新输入");

    auto& data = HallDataMgr::getInstance();
    data.loginType = LoginType::Account;
    data.account = account;
    data.password = MD5Encrypt(password);
    data.gender = kGenderMan;
    auto& network = NetworkMgr::getInstance();
    network.connectLogin();
    network.sendRegister();
    loadLoading();
}

void Regist::onLoggedOn()
{
    auto& data = HallDataMgr::getInstance();
    if (data.loginType == LoginType::Visitor)
        data.account = data.nickName;
}

} // namespace hall
