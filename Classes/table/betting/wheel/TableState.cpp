/*
 * Keeps track of who sits where at the own table and answers questions about the own user from the
 * hall data manager. Users are held twice, by chair and by id, and track changes both together.
 * The constructor feeds it the hall's users; later changes of place go through the same method.
 */
#include "table/betting/wheel/TableState.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"

namespace table::wheel {

TableUsers::TableUsers()
{
    for (const auto& [id, user] : HallDataMgr::getInstance().users)
        track(user);
}

bool TableUsers::track(const UserPtr& user)
{
    const bool left = hasLeft(*user);
    if (!left && (user->table != HallDataMgr::getInstance().table || user->chair >= betting::kChairs))
        return false;
    // The old chair is cleared first, for leaving and moving alike. Otherwise a user going from
    // chair 1 to 3 would be found on both.
    if (const Chair before = getCharidByUserId(user->userId); before != kNoChair)
        m_chairs[before] = nullptr;
    if (left)
        return m_users.erase(user->userId) > 0;
    m_chairs[user->chair] = m_users[user->userId] = user;
    return true;
}

UserPtr TableUsers::at(Chair chair) const
{
    return chair < m_chairs.size() ? m_chairs[chair] : nullptr;
}

Chair TableUsers::getCharidByUserId(uint32_t userId) const
{
    const auto found =
        std::ranges::find_if(m_chairs, [userId](const UserPtr& user) { return user && user->userId == userId; });
    return found == m_chairs.end() ? kNoChair : static_cast<Chair>(found - m_chairs.begin());
}

int64_t TableState::ownGold() const
{
    return shown(HallDataMgr::getInstance().gold);
}

bool isOwnChair(Chair chair)
{
    // Without the first test, kNoChair would count as the own chair whenever the hall has no chair
    // for the own user.
    return chair != kNoChair && chair == HallDataMgr::getInstance().chair;
}

UserData ownUser()
{
    const auto& hall = HallDataMgr::getInstance();
    const UserPtr user = hall.getUserData(hall.userId);
    return user ? *user : UserData{};
}

void sendRequestAllUser()
{
    for (Chair chair = 0; chair < betting::kChairs; ++chair) {
        if (!isOwnChair(chair))
            NetworkMgr::getInstance().sendRequestChairUserInfo(HallDataMgr::getInstance().table, chair);
    }
}

} // namespace table::wheel
