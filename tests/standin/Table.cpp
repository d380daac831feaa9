/*
 * Keeps the seats of one table and the life of its dealer, and has the room announce changes of
 * status, score, lock and playing mark. The first person to sit down brings a dealer in, and when
 * the last one leaves, the dealer and the robots go too; robots alone do not bring one. In
 * between, a dealer runs rounds with startRound(), settle() and endRound(), on timers that belong
 * to the table.
 */
#include "tests/standin/Table.h"

#include "tests/standin/Operator.h"

#include <algorithm>
#include <stdexcept>

namespace standin {

// A local static exists from the first call on, so other files can register during their own
// static initialization in whatever order. An Operator copies the map when it is constructed and
// does not see later entries.
std::map<int, DealerFactory>& registeredDealers()
{
    static std::map<int, DealerFactory> dealers;
    return dealers;
}

Table::Table(Room& room, uint16_t id) : m_room(room), m_id(id), m_seats(room.info().chairs) {}

Table::~Table() = default;

const RoomInfo& Table::info() const
{
    return m_room.info();
}

Random& Table::random() const
{
    return m_room.servers().random();
}

Player* Table::at(int chair) const
{
    return chair >= 0 && chair < chairs() ? m_seats[chair] : nullptr;
}

// Returns a copy, so a caller may empty chairs while looping over it, as dismissDealer() does.
std::vector<Player*> Table::players() const
{
    std::vector<Player*> seated = m_seats;
    std::erase(seated, nullptr);
    return seated;
}

Player* Table::person() const
{
    const auto found = std::ranges::find_if(m_seats, [](const Player* player) { return player && !player->robot; });
    return found == m_seats.end() ? nullptr : *found;
}

uint16_t Table::freeChair() const
{
    const auto found = std::ranges::find(m_seats, nullptr);
    return found == m_seats.end() ? kNone : static_cast<uint16_t>(found - m_seats.begin());
}

// Robots count too, and an empty table gives true.
bool Table::allReady() const
{
    return std::ranges::all_of(players(), [](const Player* player) { return player->status == Status::Ready; });
}

Player& Table::seatRobot(uint16_t chair, Status status)
{
    Player& robot = m_room.idleRobot();
    // At a full table kNone reaches seat(), whose bounds check throws.
    seat(robot, chair == kNone ? freeChair() : chair, status);
    return robot;
}

// The count includes whoever sits here already: 5 at a table of three chairs with one person adds
// two robots.
void Table::fillWithRobots(int count, Status status)
{
    while (std::ssize(players()) < std::min(count, chairs()))
        seatRobot(kNone, status);
}

void Table::send(int chair, uint16_t sub, const Bytes& body) const
{
    const Player* player = at(chair);
    if (player && player->connection && player->hasScene)
        player->connection->send(200, sub, body);
}

void Table::broadcast(uint16_t sub, const Bytes& body) const
{
    for (int chair = 0; chair < chairs(); ++chair)
        send(chair, sub, body);
}

void Table::setStatus(Player& player, Status status)
{
    player.status = status;
    m_room.announceStatus(player);
}

void Table::startRound()
{
    for (Player* player : players())
        setStatus(*player, Status::Playing);
    setPlaying(true);
}

// Robots are Ready at once, so the next round waits for people alone. These go back to Seated, the
// one status from which Room accepts a ready.
void Table::endRound()
{
    setPlaying(false);
    for (Player* player : players())
        setStatus(*player, player->robot ? Status::Ready : Status::Seated);
}

// A change of 0 counts as a draw; experience grows by one whatever the result.
void Table::settle(Player& player, int64_t change)
{
    Account& account = player.account;
    account.gold += change;
    ++(change > 0 ? account.wins : change < 0 ? account.losses : account.draws);
    ++account.experience;
    m_room.announceScore(player);
}

double Table::now() const
{
    return m_room.servers().clock().now();
}

void Table::after(double seconds, std::function<void()> action)
{
    m_room.servers().clock().after(seconds, this, std::move(action));
}

void Table::cancelTimers()
{
    m_room.servers().clock().cancel(this);
}

void Table::lock(const std::string& password)
{
    if (password == m_password)
        return;
    m_password = password;
    m_room.announceTable(*this);
}

Bytes Table::status() const
{
    return Bytes(6).u8(0, !m_password.empty()).u8(1, m_playing);
}

// Throws for a chair that does not exist as well as for a taken one. The lock is set before the
// chair is filled, while the table still counts as empty.
void Table::seat(Player& player, uint16_t chair, Status status)
{
    if (player.seated() || m_seats.at(chair))
        throw std::logic_error("the player is seated already, or the chair is taken");
    if (players().empty() && !player.tablePassword.empty())
        lock(player.tablePassword);
    m_seats[chair] = &player;
    player.table = m_id;
    player.chair = chair;
    player.status = status;
    if (player.robot) {
        // A robot may be new to the clients, so its whole record goes out; a person was announced
        // in Room::admit().
        m_room.announceUser(player);
        return;
    }
    m_room.announceStatus(player);
    if (!m_dealer)
        m_dealer = m_room.servers().makeDealer(*this);
    m_dealer->onSit(player);
}

void Table::standUp(Player& player)
{
    // The dealer is told while the player still has their chair and status, which vacate() then
    // clears.
    if (!player.robot)
        m_dealer->onLeave(player);
    vacate(player);
    if (m_dealer && !person())
        dismissDealer();
    if (players().empty())
        lock("");
}

void Table::vacate(Player& player)
{
    // The chair is used as an index unchecked, so the player must be seated here. Table and chair
    // are reset before setStatus(), so that the announcement shows them without a seat.
    m_seats[player.chair] = nullptr;
    player.table = player.chair = kNone;
    player.hasScene = false;
    setStatus(player, Status::Standing);
}

void Table::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    m_room.announceTable(*this);
}

void Table::dismissDealer()
{
    // Timers go first, so that none of them runs for a dealer who has been retired. The move below
    // leaves m_dealer null, and the next person to sit gets a new dealer.
    cancelTimers();
    // The dealer itself may have sent the last person away, so it has to outlive this call.
    m_room.servers().clock().after(0, nullptr, [retired = std::move(m_dealer)] {});
    for (Player* robot : players())
        vacate(*robot);
    setPlaying(false);
}

} // namespace standin
