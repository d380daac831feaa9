/*
 * Keeps players and robots in one deque and appends new ones at its end, so earlier references
 * hold. add() numbers each account by its position. The constructor makes a nameless account at
 * once, so that first() has something to return before a logon.
 */
#include "tests/standin/Accounts.h"

#include <algorithm>
#include <array>

namespace standin {
namespace {

constexpr uint32_t kFirstUserId = 1001;
constexpr uint32_t kFirstGameId = 600'001;
constexpr std::array kRobotNicks{"清风",     "小桥流水", "常胜将军", "茉莉",   "老船长", "甜甜圈",
                                 "牌坛新秀", "月亮湾",   "好运来",   "蒲公英", "阿福",   "彩虹糖"};

template <class Value>
Account* findBy(std::deque<Account>& accounts, Value Account::*field, const Value& value)
{
    const auto found = std::ranges::find(accounts, value, field);
    return found == accounts.end() ? nullptr : &*found;
}

} // namespace

Accounts::Accounts()
{
    add();
}

Account& Accounts::open(const std::string& name, const std::string& nick)
{
    if (Account* known = byName(name))
        return *known;
    // The first new name takes over the constructor's account, with whatever was changed in it
    // beforehand. Once that account has a name, each new name gets another.
    Account& account = first().name.empty() ? first() : add();
    account.name = name;
    if (account.nick.empty())
        account.nick = nick.empty() ? name : nick;
    return account;
}

Account& Accounts::addRobot()
{
    const size_t number = m_robots++;
    // Robot 12 starts round 1 with the first nick again and becomes "清风2", so nicks stay distinct.
    const size_t round = number / kRobotNicks.size();
    Account& robot = add();
    robot.name = "robot" + std::to_string(number);
    robot.nick = kRobotNicks[number % kRobotNicks.size()] + (round > 0 ? std::to_string(round + 1) : "");
    robot.gender = number % 2 == 0;
    robot.faceId = number % 8 + 1;
    // Runs from 600,000 to 2,500,000 in nine steps, then starts over.
    robot.gold = 600'000 + number % 9 * 237'500;
    return robot;
}

Account* Accounts::byName(const std::string& name)
{
    return findBy(m_accounts, &Account::name, name);
}

Account* Accounts::byNick(const std::string& nick)
{
    return findBy(m_accounts, &Account::nick, nick);
}

Account* Accounts::byUserId(uint32_t userId)
{
    return findBy(m_accounts, &Account::userId, userId);
}

Account& Accounts::add()
{
    const auto number = static_cast<uint32_t>(m_accounts.size());
    return m_accounts.emplace_back(Account{.userId = kFirstUserId + number,
                                           .gameId = kFirstGameId + number,
                                           .dynamicPassword = "SESSIONKEY" + std::to_string(kFirstUserId + number)});
}

} // namespace standin
