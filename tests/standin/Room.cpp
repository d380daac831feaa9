/*
 * Runs one room: admits accounts that have logged on, answers their requests on mains 3, 100 and
 * 200, and tells the connected players what has changed. admit() ties a connection to a player,
 * and from then on handle() routes that player's packets either to the shared requests here or to
 * the dealer of their table. A player entry outlives its connection and is found again by account
 * at the next logon. Players and tables lie in deques that nothing shrinks, so the references held
 * by seats, connections and timers stay valid.
 */
#include "tests/standin/Room.h"

#include "tests/standin/Operator.h"

#include <algorithm>

namespace standin {
namespace {

/// The most tables that any lobby shows on one page.
constexpr int kTablesPerPage = 6;
constexpr double kSecondsBetweenTables = 1.5;

// The player must have a connection, since it is used unchecked; the timer in moveToAnotherTable()
// tests for one before it can lead here.
void refuse(Player& player, std::string_view reason)
{
    player.connection->send(3, 103, Bytes(4).appendText(reason));
}

} // namespace

// The fixed part is 61 bytes: five 4-byte counters from 37 end at 57, where the nick's size in
// bytes stands, and the nick itself starts at 61.
Bytes userRecord(const Player& player)
{
    const Account& account = player.account;
    const Bytes nick = Bytes().appendText(account.nick);
    Bytes record(61);
    record.u32(0, account.gameId).u32(4, account.userId).u16(8, account.faceId).u32(10, account.customFaceId);
    record.u8(14, account.gender).u16(16, player.table).u16(18, player.chair).u8(20, uint8_t(player.status));
    record.i64(21, account.gold).i64(29, account.ingot);
    record.array(37, 4, {account.wins, account.losses, account.draws, account.flees, account.experience});
    return record.u16(57, nick.size()).u16(59, 10).append(nick);
}

// Tables are added in the order of their IDs because table() uses the ID as an index. The robots
// come last, as they need tables to sit at.
Room::Room(Operator& servers, RoomInfo info) : m_servers(servers), m_info(std::move(info))
{
    for (uint16_t id = 0; id < m_info.tables; ++id)
        m_tables.emplace_back(*this, id);
    if (m_servers.options().idleRobots)
        seatIdleRobots();
}

void Room::seatIdleRobots()
{
    // The server places the players of an anti-cheat room itself, and the shared tables list nobody.
    if (m_tables.size() < 3 || (m_info.rule & kRuleAntiCheat) != 0)
        return;
    // With three chairs the third table gets two robots; with a single chair the max still seats
    // one. No dealer is made for either table until a person sits down.
    table(1).fillWithRobots(1);
    table(2).fillWithRobots(std::max(table(2).chairs() - 1, 1));
}

// Compares addresses, so it finds a player by the account object itself and not by an equal copy.
Player* Room::playerOf(const Account& account)
{
    const auto found = std::ranges::find(m_players, &account, [](const Player& player) { return &player.account; });
    return found == m_players.end() ? nullptr : &*found;
}

void Room::admit(Connection& connection, Account& account)
{
    Player* known = playerOf(account);
    Player& player = known ? *known : m_players.emplace_back(Player{account, *this});
    // A second logon takes the player over: the old connection is detached first, which may also
    // cost them the seat if the dealer does not keep it.
    if (player.connection)
        connectionLost(player);
    // Whoever kept a seat between rounds returns as Ready without having to ask again. The status
    // is set directly because the record announced next carries it.
    if (player.seated() && player.status != Status::Playing)
        player.status = Status::Ready;
    // Goes out before the new connection is set, so broadcast() skips this player, who gets their
    // own record below, after the room's settings.
    announceUser(player);
    player.connection = &connection;
    connection.player = &player;

    // A count and six bytes for each table: 20 tables make 2 + 20 * 6 = 122 bytes.
    Bytes tables = Bytes(2).u16(0, m_info.tables);
    for (const Table& each : m_tables)
        tables.append(each.status());
    connection.send(
        2, 101, Bytes(10).u16(0, m_info.tables).u16(2, m_info.chairs).u16(4, m_info.serverType).u32(6, m_info.rule));
    connection.send(3, 100, userRecord(player));
    connection.send(4, 100, tables);
    connection.send(1, 102);
    // Comes last so that the dealer finds the player connected. hasScene is still false here, so
    // Table::send() holds game messages back until the client asks for the scene.
    if (player.seated())
        table(player.table).dealer()->onReconnect(player);
}

// Clears the connection before anything is announced, so nothing more is sent on it. Cancelling
// the player's timers stops a pending change of table. A seated person's table has a dealer, who
// decides whether the seat is kept.
void Room::connectionLost(Player& player)
{
    m_servers.clock().cancel(&player);
    player.connection->player = nullptr;
    player.connection = nullptr;
    player.hasScene = false;
    player.tablePassword.clear();
    if (player.seated() && !table(player.table).dealer()->keepsSeat(player))
        table(player.table).standUp(player);
}

// Frame and game messages from somebody without a seat are dropped, since there is no dealer to
// take them.
void Room::handle(Player& player, const Packet& packet)
{
    if (packet.main == 3)
        handleUserRequest(player, packet.sub, packet.body);
    else if (packet.main == 100 && player.seated())
        handleFrameMessage(player, packet.sub, packet.body);
    else if (packet.main == 200 && player.seated())
        table(player.table).dealer()->onGameMessage(player, packet.sub, packet.body);
}

void Room::handleUserRequest(Player& player, uint16_t sub, const Bytes& body)
{
    switch (sub) {
    case 1:
        // The length at 13 is halved to get the number of characters: 16 there reads 8. The
        // password takes effect when the player is the first to sit at a table.
        player.tablePassword = body.text(17, body.u16(13) / 2);
        break;
    case 3:
        sitDown(player, body.u16(0), body.u16(2), body.text(4, 33));
        break;
    case 4:
        // Also covers a player who is between two tables: without this, the timer of
        // moveToAnotherTable() would seat them again after they had left.
        m_servers.clock().cancel(&player);
        if (player.seated())
            table(player.table).standUp(player);
        break;
    case 9:
        sendUsers(player, body.u32(0), body.u16(4));
        break;
    case 10:
        player.seated() ? moveToAnotherTable(player) : sitAnywhere(player, 0);
        break;
    case 11:
        sendChair(player, body.u16(0), body.u16(2));
        break;
    case 305:
        sendHorn(player, body);
        break;
    }
}

void Room::handleFrameMessage(Player& player, uint16_t sub, const Bytes& body)
{
    Table& own = table(player.table);
    const uint32_t sender = player.account.userId;
    switch (sub) {
    case 1:
        sendScene(player);
        break;
    case 2:
        // A repeated ready, or one during a round, changes nothing, so the dealer hears onReady()
        // once for each time the player was Seated.
        if (player.status == Status::Seated) {
            own.setStatus(player, Status::Ready);
            own.dealer()->onReady(player);
        }
        // A ready that carries data is a request of the game too.
        if (body.size() > 0)
            own.dealer()->onFrameMessage(player, sub, body);
        break;
    case 10: {
        // The sender's ID is put in at 6, which moves the field from 6 to 10 and the text from 10
        // to 14. The ID comes from the player and not from the packet, and the size is that of the
        // text as encoded again.
        const Bytes text = Bytes().appendText(body.text(10, 128));
        sendToTable(player, sub,
                    Bytes(14).u16(0, text.size()).u32(2, body.u32(2)).u32(6, sender).u32(10, body.u32(6)).append(text));
        break;
    }
    case 11:
        sendToTable(player, sub, Bytes(10).u16(0, body.u16(0)).u32(2, sender).u32(6, body.u32(2)));
        break;
    default:
        own.dealer()->onFrameMessage(player, sub, body);
    }
}

// Somebody already seated is ignored, because Table::seat() throws for them. The checks run from
// table to chair to password, and the first that fails gives the reason.
void Room::sitDown(Player& player, uint16_t tableId, uint16_t chair, const std::string& password)
{
    if (player.seated())
        return;
    if (tableId == kNone)
        return sitAnywhere(player, 0);
    if (tableId >= m_tables.size())
        return refuse(player, "该桌子不存在，请选择其他桌子");

    Table& wanted = table(tableId);
    // A chair out of range, kNone included, means any chair. At a full table freeChair() gives
    // kNone as well, which the next check refuses.
    if (chair >= wanted.chairs())
        chair = wanted.freeChair();
    if (chair == kNone || wanted.at(chair))
        return refuse(player, "该座位已经有人了，请选择其他座位");
    if (!wanted.password().empty() && password != wanted.password())
        return refuse(player, "桌子密码错误");
    wanted.seat(player, chair);
}

// Tries every table once from firstTable on, wrapping round, and passes over locked ones even if
// the player knows the password.
void Room::sitAnywhere(Player& player, uint16_t firstTable)
{
    for (size_t step = 0; step < m_tables.size(); ++step) {
        Table& candidate = m_tables[(firstTable + step) % m_tables.size()];
        if (candidate.password().empty() && candidate.freeChair() != kNone)
            return candidate.seat(player, candidate.freeChair());
    }
    refuse(player, "没有找到可以加入的桌子");
}

void Room::moveToAnotherTable(Player& player)
{
    // Read before standUp(), which resets the table to kNone. It may be one past the end: from
    // table 19 of 20 it is 20, which sitAnywhere() wraps to 0. The table just left is thus tried
    // last.
    const uint16_t next = player.table + 1;
    table(player.table).standUp(player);
    // The timer belongs to the player and not to the table, so the table's cancelTimers() leaves
    // it alone. The player may have sat down by themselves in the meantime, hence the test.
    m_servers.clock().after(kSecondsBetweenTables, &player, [this, &player, next] {
        if (player.connection && !player.seated())
            sitAnywhere(player, next);
    });
}

Player& Room::idleRobot()
{
    const auto idle = std::ranges::find_if(m_players, [](const Player& each) { return each.robot && !each.seated(); });
    return idle != m_players.end() ? *idle
                                   : m_players.emplace_back(Player{m_servers.accounts().addRobot(), *this, true});
}

// A userId of kNone asks for a page of tables, so firstTable 6 lists whoever sits at tables 6 to
// 11. Otherwise firstTable is ignored and that one user is sent.
void Room::sendUsers(Player& player, uint32_t userId, uint16_t firstTable)
{
    for (const Player& other : m_players) {
        const bool onPage = other.seated() && other.table >= firstTable && other.table < firstTable + kTablesPerPage;
        if (userId == kNone ? onPage : other.account.userId == userId)
            player.connection->send(3, 100, userRecord(other));
    }
}

void Room::sendChair(Player& player, uint16_t tableId, uint16_t chair)
{
    // Tested here because table() throws for an unknown ID.
    if (tableId >= m_tables.size())
        return;
    for (const Player* other : table(tableId).players()) {
        if (chair == kNone || chair == other->chair)
            player.connection->send(3, 100, userRecord(*other));
    }
}

void Room::sendScene(Player& player)
{
    Dealer& dealer = *table(player.table).dealer();
    const SceneRecord scene = dealer.scene(player);
    player.connection->send(100, 100, Bytes(2).u8(0, scene.status));
    player.connection->send(100, 101, scene.record);
    // Set before onSceneSent(), or the game messages that the dealer sends from there would be
    // dropped by Table::send().
    player.hasScene = true;
    dealer.onSceneSent(player);
}

// Reaches the sender too, and unlike Table::send() does not ask whether the scene is up.
void Room::sendToTable(const Player& sender, uint16_t sub, const Bytes& body)
{
    for (const Player* player : table(sender.table).players()) {
        if (player->connection)
            player->connection->send(100, sub, body);
    }
}

void Room::broadcast(uint16_t main, uint16_t sub, const Bytes& body)
{
    for (const Player& player : m_players) {
        if (player.connection)
            player.connection->send(main, sub, body);
    }
}

void Room::announceUser(const Player& player)
{
    broadcast(3, 100, userRecord(player));
}

void Room::announceStatus(const Player& player)
{
    Bytes record(9);
    record.u32(0, player.account.userId).u16(4, player.table).u16(6, player.chair).u8(8, uint8_t(player.status));
    broadcast(3, 102, record);
}

void Room::announceScore(const Player& player)
{
    const Account& account = player.account;
    // The counters start at 12, after a 4-byte ID and 8 bytes of gold, and 12 + 5 * 4 gives the 32
    // bytes.
    Bytes record = Bytes(32).u32(0, account.userId).i64(4, account.gold);
    record.array(12, 4, {account.wins, account.losses, account.draws, account.flees, account.experience});
    broadcast(3, 101, record);
}

void Room::announceTable(const Table& table)
{
    broadcast(4, 101, Bytes(2).u16(0, table.id()).append(table.status()));
}

void Room::sendHorn(Player& player, const Bytes& body)
{
    // The big loudspeaker costs 10,000 and the small one 1,000; who cannot pay is not heard.
    const int64_t price = body.u16(1) == 18 ? 1'000 : 10'000;
    // Gold equal to the price is enough. The new balance is announced before the message itself.
    if (player.account.gold < price)
        return;
    player.account.gold -= price;
    announceScore(player);
    announceHorn(player.account.nick, body.text(7, 128));
}

void Room::announceHorn(const std::string& sender, const std::string& text)
{
    // Characters take two bytes: 32 for the sender fill 10 to 74, and 128 for the text fill 74 to
    // 330.
    broadcast(3, 305, Bytes(330).text(10, 32, sender).text(74, 128, text));
}

} // namespace standin
