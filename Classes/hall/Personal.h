#pragma once

#include "PublicSrc/PersonalData.h"
#include "PublicSrc/PhotoBridge.h"
#include "core/GameEvents.h"
#include "hall/Screens.h"

class HeaderRequest;

namespace hall {

class PasswordPanel;

/// The personal page: the player's data and level, and the forms that change nick name, gender, head picture and
/// passwords. The shop and the bank open on top of it.
class Personal : public SlidePage {
public:
    static constexpr int kTag = 5000;

    Personal();
    void popPersonal();

protected:
    void init() override;

private:
    enum class Tab { Data, LoginPassword, BankPassword };

    void buttonEventWithMenu(Tab tab);
    void bindDataPanel();
    void showData();
    void showLevel();
    void showHead(const std::shared_ptr<HeaderRequest>& head);
    void onDataChanged(UserDataChange change);
    void onAccepted(PersonalData::Change change);

    void showNickNameBox(bool editing);
    void changeNickName(const std::string& nickName);
    void changeGender(uint8_t gender);
    void buttonEventWithUploadRes();
    void photocomplete(const engine::Image& photo);

    PersonalData m_requests;
    PhotoBridge m_photos;
    engine::Node* m_data = nullptr;
    PasswordPanel* m_loginPassword = nullptr;
    PasswordPanel* m_bankPassword = nullptr;
    engine::Ref<> m_head;
};

} // namespace hall
