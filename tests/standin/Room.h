#pragma once

#include "tests/standin/Packet.h"
#include "tests/standin/Table.h"

namespace standin {

class Operator;

/// One running room: its users, its tables, and the requests that every game shares.
class Room {
public:
    Room(Operator& servers, RoomInfo info);

    Operator& servers() const { return m_servers; }
    const RoomInfo& info() const { return m_info; }
    Table& table(uint16_t id) { return m_tables.at(id); }
    /// None when the account has never been here.
    Player* playerOf(const Account& account);

    /// Completes a room logon whose passwords have been checked.
    void admit(Connection& connection, Account& account);
    /// A packet of a player who has logged on.
    void handle(Player& player, const Packet& packet);
    void connectionLost(Player& player);

    /// Stands the player up and, a moment later, seats them elsewhere: a change of desk, or an anti-cheat regrouping.
    void moveToAnotherTable(Player& player);
    /// A robot who has no seat; a new one when all have.
    Player& idleRobot();
    /// Where a room lists its tables, seats a ready robot at the second table and all but one chair of the third, so
    /// that the lists have somebody to show. A person who sits down there plays with them.
    void seatIdleRobots();

    /// To everybody in the room.
    void broadcast(uint16_t main, uint16_t sub, const Bytes& body = {});
    void announceUser(const Player& player);
    void announceStatus(const Player& player);
    void announceScore(const Player& player);
    void announceTable(const Table& table);
    void announceHorn(const std::string& sender, const std::string& text);

private:
    void handleUserRequest(Player& player, uint16_t sub, const Bytes& body);
    void handleFrameMessage(Player& player, uint16_t sub, const Bytes& body);
    void sitDown(Player& player, uint16_t tableId, uint16_t chair, const std::string& password);
    void sitAnywhere(Player& player, uint16_t firstTable);
    void sendUsers(Player& player, uint32_t userId, uint16_t firstTable);
    void sendChair(Player& player, uint16_t tableId, uint16_t chair);
    void sendScene(Player& player);
    void sendToTable(const Player& sender, uint16_t sub, const Bytes& body);
    /// A loudspeaker request, paid from the sender's gold.
    void sendHorn(Player& player, const Bytes& body);

    Operator& m_servers;
    RoomInfo m_info;
    std::deque<Player> m_players;
    std::deque<Table> m_tables;
};

/// The record of room main 3 sub 100, with the nick name block.
Bytes userRecord(const Player& player);

} // namespace standin
