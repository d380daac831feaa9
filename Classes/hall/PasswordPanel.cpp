#include "hall/PasswordPanel.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/InputRules.h"
#include "PublicSrc/PersonalData.h"
#include "PublicSrc/Prompts.h"
#include "core/Md5.h"
#include "core/TextUtil.h"
#include "engine/ui/Ui.h"
#include "hall/Screens.h"

namespace hall {

using namespace engine;

void PasswordPanel::init()
{
    ui::addLayout(*this, "personal_res/Modify.csb");
    ui::get<ui::EditBox>(*this, "old_password")
        .setPlaceholder(m_kind == Kind::Login ? "请输入您的登录密码" : "请输入您的银行密码");
    ui::onClick(*this, "Button_sureModify", [this] { submit(); });
}

void PasswordPanel::clear()
{
    for (const char* box : {"old_password", "new_password", "repeated_password"})
        ui::get<ui::EditBox>(*this, box).setText({});
}

void PasswordPanel::submit()
{
    const LoginType login = HallDataMgr::getInstance().loginType;
    if (m_kind == Kind::Login && (login == LoginType::Visitor || login == LoginType::Channel))
        return showMessage(kSystemTitle, "游客或第三方帐号不支持修改登录密码功能");
    const std::string& current = typedText(*this, "old_password");
    const std::string& wanted = typedText(*this, "new_password");
    if (refuse(complaint(current, wanted, typedText(*this, "repeated_password"))))
        return;
    if (m_kind == Kind::Login)
        m_requests.sendAlterloginPass(current, wanted);
    else
        m_requests.sendAlterBankPass(current, wanted);
}

std::string PasswordPanel::complaint(const std::string& current, const std::string& wanted,
                                     const std::string& repeated) const
{
    const auto& data = HallDataMgr::getInstance();
    if (m_kind == Kind::Bank && !data.bankEnabled)
        return "您暂未开通银行,请先开通银行";
    if (current.empty())
        return "原始密码不能变为空";
    if (!isNameLength(strLength(current)))
        return "原始密码请输入6-32位字符";
    if (m_kind == Kind::Login && MD5Encrypt(current) != data.password)
        return "您输入的原登录密码有误";
    if (wanted.empty())
        return "新密码不能变为空";
    if (!isNameLength(strLength(wanted)))
        return "新密码请输入6-32位字符";
    if (hasSpace(wanted))
        return "新密码不能输入空格字符,请重新输入";
    if (wanted == current)
        return "新密码与原始密码一致,请重新输入";
    if (wanted != repeated)
        return "两次输入的密码不一致,请重新输入";
    return {};
}

} // namespace hall
