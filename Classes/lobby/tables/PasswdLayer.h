#pragma once

#include "core/UIBase.h"
#include "lobby/tables/PlazaTraits.h"

namespace engine {
class Label;
namespace ui {
class EditBox;
}
} // namespace engine

namespace lobby {

/// The password prompt of the table games' lobbies. It checks the text and sends the request of its purpose itself.
class PasswdLayer : public UILayer {
public:
    enum class emPasswdType { LockTable, NormalRoom, AntiCheatRoom, LockedTable };

    /// It starts hidden.
    explicit PasswdLayer(const PlazaTraits& traits);

    void showPasswd(bool show);
    void refreshNotice(const std::string& text, emPasswdType purpose);
    void refreshDefaultInput(const std::string& text);

private:
    bool asksForRoom() const;
    void confirm();
    void cancel();

    const PlazaTraits& m_traits;
    engine::Label* m_notice = nullptr;
    engine::ui::EditBox* m_field = nullptr;
    emPasswdType m_purpose = emPasswdType::LockTable;
};

} // namespace lobby
