#pragma once

#include "PublicSrc/UserService.h"
#include "engine/Image.h"

namespace hall {

/// Changes the player's nick name, gender, head picture and passwords on the login server, one change at a time. It
/// takes the replies for as long as it lives: they show the server's message, and an accepted change is applied to the
/// hall data exactly as it was sent and announced. Spinners are the screen's to show. Passwords are as typed.
class PersonalData {
public:
    enum class Change { None, Individual, LoginPassword, BankPassword };

    PersonalData();
    PersonalData(const PersonalData&) = delete;

    void sendAlterIndividual(const std::string& nickName, uint8_t gender);
    void sendAlterloginPass(const std::string& oldPassword, const std::string& newPassword);
    void sendAlterBankPass(const std::string& oldPassword, const std::string& newPassword);
    void sendSystemFaceInfo(uint16_t index);
    /// A photo of any size.
    void sendCustomFaceInfo(const engine::Image& photo);

    std::function<void(Change)> onAccepted;
    std::function<void(Change)> onRefused;

private:
    struct Pending {
        Change change = Change::None;
        std::string nickName;
        uint8_t gender = 0;
        /// The MD5 text of the new password.
        std::string password;
    };

    void sendPassword(Change change, const std::string& oldPassword, const std::string& newPassword);
    void operatesuccessResult(wire::Reader in);
    void operatefailureResult(wire::Reader in);
    void userFaceinfoResult(wire::Reader in);
    static void apply(const Pending& accepted);

    Pending m_pending;
    std::optional<engine::Image> m_pendingPhoto;
    UserService m_service;
};

} // namespace hall
