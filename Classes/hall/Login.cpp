/*
 * Collects an account from the host, the remembered list, a visitor request or a retry with a new
 * nick name, puts it in the hall data, sends the logon and shows the loading overlay. LogonScreen
 * handles the server's answers and calls onLoggedOn() or onNickNameTaken(). The host's answers
 * arrive in static functions, which find the login layer by its tag in the running scene.
 * loginType also serves as a guard: onEnter() resets it to None, and the automatic logon goes
 * ahead only while it is None.
 */
#include "hall/Login.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "DownManager/VersionService.h"
#include "PublicSrc/FramList.h"
#include "PublicSrc/Prompts.h"
#include "core/AudioMgr.h"
#include "core/BackKey.h"
#include "core/Commands.h"
#include "core/GameTable.h"
#include "core/Md5.h"
#include "core/Settings.h"
#include "engine/Caches.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ui/Ui.h"
#include "hall/Hall.h"
#include "hall/Screens.h"
#include "hall/WebNotice.h"
#include "host/Host.h"
#include "host/Replies.h"

namespace hall {

using namespace engine;

namespace {

constexpr uint8_t kMethodWeChat = 3;
constexpr uint8_t kMethodOther = 5;
constexpr int kTagCheckMark = 1;
constexpr int kDialogOrder = 2;

/// Stands for the MD5 text of accounts that have no password of their own.
const TextSetting kChannelPassword{
    "channel_password", "9E01569B96907E2224FD00DFE54C80C0", {"32 upper-case hex digits", isMd5Text}};

// Does nothing unless the running scene has a login layer. The host's handlers stay set for the
// whole run, so an answer can come while another screen is showing.
void showLoading()
{
    const Scene* scene = director().runningScene();
    if (auto* login = scene ? scene->child<Login>(GameTable::kLoginLayerTag) : nullptr)
        login->loadLoading();
}

void logOnAs(const host::Identity& identity, uint8_t gender, uint8_t method)
{
    auto& data = HallDataMgr::getInstance();
    data.account = identity.account;
    data.password = kChannelPassword();
    data.remember = false;
    data.autoLogin = false;
    data.nickName = identity.nickName;
    data.gender = gender;
    data.headUrl = identity.headUrl;
    data.loginType = LoginType::Channel;
    // Takes only the method, so the account fields above have to be in place before this call.
    NetworkMgr::getInstance().sendMethodLogin(method);
    showLoading();
}

// Expects the MD5 text, not the password itself. accountLogin() computes it first;
// logOnAutomatically() passes on what bindAccountBoxes() took from the account list, where
// LogonScreen::onSuccess() had saved the digest.
void logOnWithPassword(const std::string& account, const std::string& digest)
{
    auto& data = HallDataMgr::getInstance();
    data.account = account;
    data.password = digest;
    data.loginType = LoginType::Account;
    auto& network = NetworkMgr::getInstance();
    network.connectLogin();
    network.sendAccountLogin();
    showLoading();
}

void ThirdLogin()
{
    logInfo("第三方登录");
    host::current().thirdLogin();
}

} // namespace

std::shared_ptr<Scene> Login::createScene()
{
    // The sheet goes first, so that its texture can count as unused in the next step. The login
    // layer is made last, when the games' folders are no longer searched for its files.
    frames().removeSheet("public_res/public_res.plist");
    textures().removeUnused();
    files().setSearchPaths({});
    return sceneOf(make<Login>());
}

void Login::init()
{
    setTag(GameTable::kLoginLayerTag);
    initLogin();
    BackKey::getInstance().attach(*this, [] { askToQuit(); });
}

void Login::onEnter()
{
    // Each return to this screen ends the earlier login. While the type is None, loadingGame()
    // refuses to launch and logOnAutomatically() may run.
    HallDataMgr::getInstance().loginType = LoginType::None;
    GameDataMgr::getInstance().setEnterNormalRoom(false);
}

void Login::onEnterTransitionDidFinish()
{
    LogonScreen::onEnterTransitionDidFinish();
    // A table that the player was sent away from has stopped the music, or started its own from a folder that is gone.
    AudioMgr::getInstance().keepHallMusic();
    // Set before the version is requested, so that even an immediate answer finds it. The base
    // class has registered the logon handlers by then, which the automatic logon relies on.
    keepOnStage(HallDataMgr::getInstance().versionContinuation.set([this] { logOnAutomatically(); }));
    getCurrentVersion(kClientId);
}

void Login::initLogin()
{
    Node& root = addHallLayout(*this, "load_res/MainScene.csb");
    ui::onClick(root, "CopyRightBtn", [this] { popUp<WebNotice>(*this).showRights(); });
    // All three buttons start the host's login, whatever their names say.
    for (const char* name : {"Button_login", "Button_visitor", "Button_regist"})
        ui::onClick(root, name, ThirdLogin);
    ui::onClick(root, "Button_loadMore", [this] { initThirdType(); });
    bindAccountBoxes(root);
}

void Login::bindAccountBoxes(Node& root)
{
    m_account = &ui::get<ui::EditBox>(root, "load_account");
    m_password = &ui::get<ui::EditBox>(root, "load_password");
    // The password box may hold a stored digest, which is of no use to a player who edits the
    // account, so it is emptied.
    m_account->onBegin([this] { m_password->setText({}); });
    m_password->onBegin([this] {
        m_password->setText({});
        m_password->setPlaceholder({});
    });
    m_password->onEnd([this] { m_password->setPlaceholder("请输入您的游戏密码"); });

    auto& accounts = CFramList::getInstance();
    accounts.readAccountList();
    if (accounts.AccountListCount() > 0) {
        const Account newest = accounts.getAccountListWithIndex(0);
        m_account->setText(newest.account);
        m_password->setText(newest.password);
    }
}

void Login::logOnAutomatically()
{
    auto& data = HallDataMgr::getInstance();
    // The player was quicker than the version service.
    if (data.loginType != LoginType::None)
        return;
    data.readConfig();
    // readConfig() brings back the login type of the last session. It is taken out at once and
    // None put back, since other code reads any other value as a player who is logged on.
    const LoginType lastLogin = std::exchange(data.loginType, LoginType::None);
    auto& accounts = CFramList::getInstance();
    accounts.readAccountList();
    // After a visitor's session the screen waits for the player, even if the list still holds an
    // account.
    if (accounts.AccountListCount() > 0 && !data.noAutoLogin && lastLogin != LoginType::Visitor)
        logOnWithPassword(m_account->text(), m_password->text());
}

void Login::thirdLoginSuccess(const host::Identity& identity, uint8_t method)
{
    // This answer brings no gender. The value stands until the server's account record replaces it
    // in storeAccount().
    logOnAs(identity, kGenderMan, method);
    logInfo("发送第三方登录登录");
}

void Login::WXLoginSuccess(const host::Identity& identity, uint8_t gender)
{
    logOnAs(identity, gender, kMethodWeChat);
    logInfo("发送微博登录");
}

void Login::accountLogin(const host::Credentials& credentials)
{
    HallDataMgr::getInstance().nickName = credentials.nickName;
    logOnWithPassword(credentials.account, MD5Encrypt(credentials.password));
}

void Login::buttonEventWithVisitor()
{
    auto& data = HallDataMgr::getInstance();
    data.loginType = LoginType::Visitor;
    // The request has 97 bytes: the module at 0, the version at 2, the device type at 6, the
    // machine id from 7 and the phone number from 73. That leaves 66 bytes for the id and 24 for
    // the number.
    wire::Writer request(97);
    request.u16(0, kAnyModule).u32(2, kClientVersion).u8(6, data.deviceType);
    request.text(7, kMachineIdUnits, data.machineId).text(73, kPhoneUnits, data.phone);
    auto& network = NetworkMgr::getInstance();
    network.connectLogin();
    network.sendData(Load_Login, LoginSub::VisitorLogon, request, Data_Load);
    loadLoading();
}

void Login::buttonEventWithRemember(Node& button, ui::TouchPhase phase)
{
    // The choice flips when the touch ends, and the mark is hidden while the finger is down.
    // Starting from false, Began hides the mark, and Ended sets the flag to true and shows it.
    if (phase == ui::TouchPhase::Ended)
        m_remember = !m_remember;
    const bool pressed = phase == ui::TouchPhase::Began || phase == ui::TouchPhase::Moved;
    ui::get(button, kTagCheckMark).setVisible(m_remember && !pressed);
    auto& data = HallDataMgr::getInstance();
    data.remember = m_remember;
    data.saveConfig();
}

void Login::initThirdType()
{
    Node& panel = addHallLayout(*this, "load_res/ThirdType.csb");
    ui::onClick(panel, "third_close", [&panel] { panel.removeFromParent(); });
    ui::onClick(panel, "Button_weixin", [] {
        logInfo("第三方登录");
        host::current().wxlogin();
    });
}

void Login::onLoggedOn()
{
    auto& data = HallDataMgr::getInstance();
    // Lets the remembered account log on by itself again when the player next comes to this
    // screen.
    data.noAutoLogin = false;
    auto& analytics = host::analytics();
    analytics.reportError("LoginName", format("%u - %s", data.gameId, analytics.deviceId().c_str()));
    // The visitor request carries no password, so the hall data could still hold one from an
    // earlier logon.
    if (data.loginType == LoginType::Visitor)
        data.password = kChannelPassword();
}

// Leaves the server's text unused and asks for another name in a dialog.
void Login::onNickNameTaken(const std::string&)
{
    logInfo("当前昵称被占用");
    HallDataMgr::getInstance().closePopLayer();
    initnameerror();
}

void Login::initnameerror()
{
    Node& dialog = addHallLayout(*this, "load_res/NickName.csb");
    dialog.setZOrder(kDialogOrder);
    auto& box = ui::get<ui::EditBox>(dialog, "nick_box");
    box.setText(HallDataMgr::getInstance().nickName);
    ui::onClick(dialog, "nick_close", [&dialog] { dialog.removeFromParent(); });
    ui::onClick(dialog, "nick_ensure", [this, &dialog, &box] {
        if (box.text().empty())
            return showHint("昵称不能为空");
        // The name is read before the dialog is removed, because the box is part of the dialog.
        retryWithNickName(box.text());
        dialog.removeFromParent();
    });
}

void Login::retryWithNickName(const std::string& nickName)
{
    auto& data = HallDataMgr::getInstance();
    data.nickName = nickName;
    // The method of the first attempt is not kept, so it is chosen again from the login type. The
    // other account fields stay as that attempt left them.
    NetworkMgr::getInstance().sendMethodLogin(data.loginType == LoginType::Channel ? kMethodWeChat : kMethodOther);
    loadLoading();
}

} // namespace hall
