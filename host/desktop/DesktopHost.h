#pragma once

#include "host/Host.h"
#include "host/Replies.h"

namespace host {

/// The host of the desktop program. It logs the player in, picks photos with the desktop's file chooser and ends the
/// program; it cannot share or pay.
class DesktopHost : public Host {
public:
    /// With an account, the login button logs that account in; without, it makes a channel login under an identifier
    /// of this installation. With a photo, that file is the player's choice whenever a photo is asked for, and no
    /// chooser opens.
    explicit DesktopHost(std::string account = {}, std::string password = {}, std::string photo = {});

    std::string clientVersion() override;
    std::string getMachineID() override;
    std::string getLocalHostIp() override;
    void thirdLogin() override;
    /// Both answer with the chosen file, as the Java host does, and with nothing when the player cancels.
    void pickImg() override;
    bool openphoto() override;
    /// Asks the player first.
    void exitToOs() override;

private:
    void choosePhoto(engine::Slot<const std::string&> Replies::*answer);

    std::string m_account;
    std::string m_password;
    std::string m_photo;
};

} // namespace host
