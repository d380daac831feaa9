#pragma once

#include "engine/ui/ListView.h"
#include "table/betting/wheel/TableState.h"

namespace table::wheel {

/// The list of the players at the table, with an information panel for the row that was touched. It removes itself
/// when it is closed.
class UserListLayer : public engine::Layer {
public:
    explicit UserListLayer(const TableState& table) : m_table(table) {}

    /// A user has one row at most.
    void addUserInfo(const UserPtr& user);
    bool removeUserInfoFromUserListView(uint32_t userId);
    void updateUserScore(uint32_t userId);

private:
    void init() override;
    void initUserList();
    std::shared_ptr<engine::Node> createUserInfoView(const UserPtr& user);
    void openUserInfoEvent(const UserData& user);

    const TableState& m_table;
    engine::ui::ListView* m_list = nullptr;
    engine::Node* m_info = nullptr;
    std::optional<uint32_t> m_shownUser;
};

} // namespace table::wheel
