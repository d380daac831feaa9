#pragma once

#include "PublicSrc/PersonalData.h"
#include "PublicSrc/PhotoBridge.h"
#include "engine/Node.h"

class HeaderRequest;

namespace table {
class Choices;
}

namespace wxhh_game {

/// The five-suit table's page of the player's own data, where nick name, gender, head picture and passwords can be
/// changed. It removes itself, also when it makes way for the bank or the exchange.
class PersonDataLayer : public engine::Layer {
private:
    enum class Password { Login, Bank };

    void init() override;
    bool chooseTab(const std::string& tab);
    void showPage(const std::string& layout);
    void replaceWith(const std::shared_ptr<engine::Node>& panel);

    void infoinit();
    void showLevel();
    void showBalances();
    /// Shows the nick name, gender and head picture that are in force.
    void showIdentity();
    void showHead(const std::shared_ptr<HeaderRequest>& head);
    void changeNickName(const std::string& nickName);
    bool changeGender(uint8_t gender);
    void pickPhoto();
    void photocomplete(const engine::Image& photo);

    void passinit(Password which);
    void changePassword(Password which);

    hall::PersonalData m_requests;
    hall::PhotoBridge m_photos;
    engine::Ref<> m_page;
    /// Null while a password page is shown.
    engine::Ref<> m_info;
    table::Choices* m_genders = nullptr;
};

} // namespace wxhh_game
