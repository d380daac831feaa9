#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace standin {

/// One line of a bank statement.
struct BankEntry {
    std::string kind;
    int64_t amount = 0;
    int64_t fee = 0;
};

/// A player or a robot as the operator knows them.
struct Account {
    uint32_t userId = 0;
    uint32_t gameId = 0;
    std::string name;
    std::string nick;
    /// The MD5 text that the client sent first; empty for channel and visitor accounts.
    std::string password;
    std::string dynamicPassword;
    uint16_t faceId = 0;
    uint32_t customFaceId = 0;
    uint8_t gender = 1;
    int64_t gold = 1'000'000;
    int64_t ingot = 50;
    int64_t bankGold = 500'000;
    double beans = 20;
    bool bankEnabled = false;
    /// An MD5 text.
    std::string bankPassword;
    std::vector<BankEntry> statement;
    uint32_t wins = 0;
    uint32_t losses = 0;
    uint32_t draws = 0;
    uint32_t flees = 0;
    uint32_t experience = 0;
    /// Whatever else a service remembers about the account, under a name of its choice.
    std::map<std::string, int64_t> counters;
};

/// All accounts, in memory. References to them stay valid.
class Accounts {
public:
    Accounts();

    /// The account that the first new name to log on receives. A test may change it before the logon.
    Account& first() { return m_accounts.front(); }
    /// The account of that name, made when there is none. An empty nick name becomes the name.
    Account& open(const std::string& name, const std::string& nick = {});
    Account& addRobot();

    Account* byName(const std::string& name);
    Account* byNick(const std::string& nick);
    Account* byUserId(uint32_t userId);
    std::deque<Account>& all() { return m_accounts; }

private:
    Account& add();

    std::deque<Account> m_accounts;
    size_t m_robots = 0;
};

} // namespace standin
