/*
 * Shows one row for each player at the table and opens an information panel when a row is touched.
 * init has to run before the other methods, since it finds the list and the panel they write to,
 * and then fills the list from the table's users. Rows are found again by user id, so adding,
 * removing and updating need no index from the caller. A data change event refreshes the own
 * user's gold in the row and, if that user was opened last, in the panel.
 */
#include "table/betting/wheel/UserListLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/GameEvents.h"
#include "engine/ui/Ui.h"
#include "table/betting/wheel/Widgets.h"

using namespace engine;

namespace table::wheel {
namespace {

constexpr int kTagInfoHead = 3;
constexpr float kInfoHeadMargin = 13;

// Worked out from the row's size, so it can be computed again for a later gold update instead of
// being stored. In a row 240 wide, the head is centred at 23, the name starts at 47, the coin at
// 150 and the gold at 171.
RowStyle styleOf(const Node& row)
{
    const float width = row.size().width;
    const float middle = row.size().height / 2;
    return {.head = {width / 8 - 7, middle},
            .headMargin = 6,
            .name = {width / 6 + 7, middle},
            .coin = {width / 2 + 30, middle},
            .gold = {width / 2 + 51, middle},
            .goldWidth = 82};
}

} // namespace

void UserListLayer::init()
{
    keep(events().listen(qvEvent_User_Data_Change,
                         [this](UserDataChange) { updateUserScore(HallDataMgr::getInstance().userId); }));
    Node& root = ui::addLayout(*this, "studioUi/userListLayer.json", 1);
    m_list = &ui::get<ui::ListView>(root, "bg/userListView");
    m_info = &ui::get(root, "userInfoBg");
    m_info->setVisible(false);
    ui::onClick(root, "bg/exitBtn", [this] { removeFromParent(); });
    ui::onClick(*m_info, "exitBtn", [this] { m_info->setVisible(false); });
    initUserList();
}

void UserListLayer::initUserList()
{
    for (const auto& [id, user] : m_table.users.all())
        addUserInfo(user);
}

void UserListLayer::addUserInfo(const UserPtr& user)
{
    if (!findRow(*m_list, user->userId))
        m_list->pushItem(createUserInfoView(user));
}

bool UserListLayer::removeUserInfoFromUserListView(uint32_t userId)
{
    return removeRow(*m_list, userId);
}

std::shared_ptr<Node> UserListLayer::createUserInfoView(const UserPtr& user)
{
    auto row = make<ui::Button>("studioUi/dikuang22.png", "studioUi/dikuang21.png");
    fillRow(*row, styleOf(*row), *user, m_table.shown(user->gold));
    // The handler holds the shared pointer, so the record outlives the user's removal from the
    // table for as long as the row needs it.
    row->onClick([this, user] { openUserInfoEvent(*user); });
    return row;
}

void UserListLayer::openUserInfoEvent(const UserData& user)
{
    // While the panel is open, touches on other rows change nothing; it has to be closed first.
    if (m_info->isVisible())
        return;
    m_info->setVisible(true);
    m_shownUser = user.userId;
    const bool isOwn = isOwnChair(m_table.users.getCharidByUserId(user.userId));
    showHead(ui::get(*m_info, "headBg"), user, kInfoHeadMargin, kTagInfoHead);
    ui::setText(*m_info, "nickName", user.nickName);
    ui::setText(*m_info, "idNum", std::to_string(user.userId));
    // Only the own results are counted in the table state, so other users show 0.
    ui::setText(*m_info, "scoreNum", m_table.text(isOwn ? m_table.ownScore : 0));
    ui::setText(*m_info, "goldNum", m_table.text(user.gold));
}

void UserListLayer::updateUserScore(uint32_t userId)
{
    const auto index = findRow(*m_list, userId);
    const UserPtr user = HallDataMgr::getInstance().getUserData(userId);
    if (!index || !user)
        return;
    Node& row = *m_list->item(*index);
    setRowGold(row, styleOf(row), m_table.shown(user->gold));
    // m_shownUser is kept after the panel is closed, so this may write to a hidden panel;
    // openUserInfoEvent sets the text anew before the next look at it.
    if (m_shownUser == userId)
        ui::setText(*m_info, "goldNum", m_table.text(user->gold));
}

} // namespace table::wheel
