#pragma once

#include "host/Host.h"

namespace host {

/// The host of the desktop program. It logs the player in and ends the program; it cannot share, pay or pick photos.
class DesktopHost : public Host {
public:
    /// With an account, the login button logs that account in; without, it makes a channel login under an identifier
    /// of this installation.
    explicit DesktopHost(std::string account = {}, std::string password = {});

    std::string clientVersion() override;
    std::string getMachineID() override;
    std::string getLocalHostIp() override;
    void thirdLogin() override;
    /// Asks the player first.
    void exitToOs() override;

private:
    std::string m_account;
    std::string m_password;
};

} // namespace host
