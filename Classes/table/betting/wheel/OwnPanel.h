#pragma once

#include "engine/Node.h"
#include "table/betting/wheel/TableState.h"

namespace table::wheel {

/// Drives the layout's bottom bar and its information panel "userInfoBg", which is the own user's unless another's
/// has been asked for.
class OwnPanel {
public:
    OwnPanel(engine::Node& root, const TableState& table);
    OwnPanel(const OwnPanel&) = delete;

    void updateMyChipNum() const;
    void showScore() const;
    void setUserInfo(const UserData& user) const;
    /// Flies the panel out of a widget whose user data is a `UserPtr`, and shows that user in it.
    void openUserInfo(const engine::Node& widget) const;

private:
    void fillBar() const;
    void showOwnUser() const;
    void toggleOn(std::string_view path, engine::Node& root) const;

    const TableState& m_table;
    engine::Node& m_info;
    engine::Node& m_bar;
};

} // namespace table::wheel
