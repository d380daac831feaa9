/*
 * Runs the password prompt, which is hidden between uses rather than destroyed. The caller shows
 * it and then sets the notice and the purpose. The stored purpose decides which request confirm
 * sends and whether cancel also leaves the room.
 */
#include "lobby/tables/PasswdLayer.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "core/AudioMgr.h"
#include "engine/ui/Ui.h"
#include "lobby/PasswordPrompt.h"

using namespace engine;

namespace lobby {

PasswdLayer::PasswdLayer(const PlazaTraits& traits) : m_traits(traits)
{
    Node& root = ui::addLayout(*this, "plaza/PasswdLayer.csb");
    const auto bind = [&](const char* name, void (PasswdLayer::*action)()) {
        ui::onClick(root, name, [this, action] {
            if (m_traits.promptClicks)
                AudioMgr::getInstance().playClickAudio();
            (this->*action)();
        });
    };
    bind("sure_btn", &PasswdLayer::confirm);
    bind("close_btn", &PasswdLayer::cancel);
    m_notice = &ui::get<Label>(root, "notice_text");

    m_field = &root.addAt<ui::EditBox>({.position = ui::get(root, "text_bg_rect").position(), .name = "password"},
                                       Size(238, 42), "blank.png");
    m_field->setPassword(true);
    m_field->setTextColor(kBlack);
    m_field->setPlaceholder("请输入密码:");
    showPasswd(false);
}

void PasswdLayer::showPasswd(bool show)
{
    // Unless the traits keep the text, the field is cleared on hiding as well as on showing.
    if (!m_traits.promptKeepsText)
        refreshDefaultInput({});
    setVisible(show);
}

void PasswdLayer::refreshNotice(const std::string& text, emPasswdType purpose)
{
    m_notice->setText(text);
    m_purpose = purpose;
}

void PasswdLayer::refreshDefaultInput(const std::string& text)
{
    m_field->setText(text);
}

bool PasswdLayer::asksForRoom() const
{
    return m_purpose == emPasswdType::NormalRoom || m_purpose == emPasswdType::AntiCheatRoom;
}

void PasswdLayer::confirm()
{
    // The text is copied before the prompt is hidden, because showPasswd(false) may clear the
    // field.
    const std::string password = m_field->text();
    if (!checkPassword(password))
        return;
    showPasswd(false);

    auto& data = HallDataMgr::getInstance();
    auto& game = GameDataMgr::getInstance();
    // Only LockTable passes an empty password on; for the other purposes it ends in a message and
    // nothing is sent.
    if (m_purpose == emPasswdType::LockTable) {
        setTablePassword(password);
    } else if (password.empty()) {
        data.AddpopLayer("系统提示", "密码不能为空", ModeType::Message);
    } else if (asksForRoom()) {
        data.room.password = password;
        game.enterRoom(password);
    } else {
        // Table and chair are not passed to the prompt, so they must already be stored in
        // GameDataMgr, as PlazaLayer::chooseSeat does.
        game.requestSitdown(game.getSitTable(), game.getSitChair(), password);
        data.AddpopLayer("", "正在进入游戏。。。。", ModeType::WaitText);
    }
}

void PasswdLayer::cancel()
{
    // For the room purposes the connection was started before the prompt appeared, so cancelling
    // has to leave the room. The table purposes only close the prompt.
    if (asksForRoom())
        leaveRoom();
    showPasswd(false);
}

} // namespace lobby
