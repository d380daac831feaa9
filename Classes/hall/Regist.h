#pragma once

#include "hall/LogonScreen.h"

namespace hall {

/// Opens a new account with a name and a password, and goes on to the plaza as a login does.
class Regist : public LogonScreen {
public:
    static std::shared_ptr<engine::Scene> createScene();
    Regist() : LogonScreen("注册") {}

    /// Whether the text holds a space, which is then complained of.
    static bool checkSpaceStr(std::string_view text);
    /// Whether the length is allowed; any other is complained of.
    static bool checkLength(int length);

protected:
    void init() override;
    void onLoggedOn() override;

private:
    void setAgreed(bool agreed);
    void buttonEventWithRegist();

    engine::Node* m_root = nullptr;
    bool m_agreed = true;
};

} // namespace hall
