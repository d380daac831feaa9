#pragma once

#include "engine/ui/EditBox.h"
#include "hall/LogonScreen.h"

namespace host {
struct Credentials;
struct Identity;
} // namespace host

namespace hall {

/// The first screen. Its one visible button has the host log the player in; a remembered account logs on by itself
/// once the version check is over.
class Login : public LogonScreen {
public:
    /// Also drops what the games have left in the caches and the search paths.
    static std::shared_ptr<engine::Scene> createScene();
    Login() : LogonScreen("登录") {}

    // The host's answers
    static void thirdLoginSuccess(const host::Identity& identity, uint8_t method);
    static void WXLoginSuccess(const host::Identity& identity, uint8_t gender);
    static void accountLogin(const host::Credentials& credentials);

    // For layouts that offer these controls
    void buttonEventWithVisitor();
    void buttonEventWithRemember(engine::Node& button, engine::ui::TouchPhase phase);
    /// Opens the panel with the WeChat button.
    void initThirdType();

protected:
    void init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onLoggedOn() override;
    void onNickNameTaken(const std::string& message) override;

private:
    void initLogin();
    void bindAccountBoxes(engine::Node& root);
    void logOnAutomatically();
    void initnameerror();
    void retryWithNickName(const std::string& nickName);

    engine::ui::EditBox* m_account = nullptr;
    engine::ui::EditBox* m_password = nullptr;
    bool m_remember = false;
};

} // namespace hall
