#pragma once

#include "core/Records.h"
#include "table/betting/wheel/LogoRules.h"

#include <map>

namespace table::wheel {

/// Who sits on which chair of the own table.
class TableUsers {
public:
    /// Starts with those whom the hall data manager has at the table.
    TableUsers();

    static bool hasLeft(const UserData& user) { return user.table == kNoTable || user.chair == kNoChair; }
    /// Takes note of a user's new place. False when that does not concern this table.
    bool track(const UserPtr& user);

    /// Null for an empty chair and for none.
    UserPtr at(Chair chair) const;
    /// `kNoChair` for a stranger.
    Chair getCharidByUserId(uint32_t userId) const;
    const std::map<uint32_t, UserPtr>& all() const { return m_users; }

private:
    std::array<UserPtr, betting::kChairs> m_chairs;
    std::map<uint32_t, UserPtr> m_users;
};

/// What all panels of a wheel table read.
struct TableState {
    TableUsers users;
    /// The server's amounts are shown multiplied by it.
    int32_t ratio = 1;
    /// The own results of this visit.
    int64_t ownScore = 0;

    int64_t shown(int64_t amount) const { return timesRatio(amount, ratio); }
    std::string text(int64_t amount) const { return std::to_string(shown(amount)); }
    /// The gold carried, as shown.
    int64_t ownGold() const;
};

bool isOwnChair(Chair chair);
/// The own user's record in the room; one without gold and name when it is missing.
UserData ownUser();
/// Asks for the user of every chair but the own.
void sendRequestAllUser();

} // namespace table::wheel
