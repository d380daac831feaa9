#pragma once

#include "tests/standin/Bytes.h"
#include "tests/standin/Player.h"
#include "tests/standin/Random.h"
#include "tests/standin/RoomInfo.h"

#include <functional>
#include <memory>

namespace standin {

class Dealer;
class Table;

using DealerFactory = std::function<std::unique_ptr<Dealer>(Table&)>;

/// One table of a room, and everything that a dealer can do at it.
class Table {
public:
    Table(Room& room, uint16_t id);
    ~Table();

    uint16_t id() const { return m_id; }
    Room& room() const { return m_room; }
    const RoomInfo& info() const;
    /// None while no person sits here.
    Dealer* dealer() const { return m_dealer.get(); }
    Random& random() const;

    int chairs() const { return static_cast<int>(m_seats.size()); }
    /// None for an empty chair or one that does not exist.
    Player* at(int chair) const;
    /// Everybody at the table, in chair order.
    std::vector<Player*> players() const;
    /// The first player who is no robot.
    Player* person() const;
    /// The lowest empty chair, or `kNone`.
    uint16_t freeChair() const;
    bool allReady() const;

    /// Seats a robot on that empty chair, or on the lowest one.
    Player& seatRobot(uint16_t chair = kNone, Status status = Status::Ready);
    /// Seats robots until `players` chairs are taken.
    void fillWithRobots(int players, Status status = Status::Ready);

    /// A game message (room main 200) to one chair, or to all.
    void send(int chair, uint16_t sub, const Bytes& body = {}) const;
    void broadcast(uint16_t sub, const Bytes& body = {}) const;

    void setStatus(Player& player, Status status);
    /// Everybody becomes Playing and the table is marked as playing.
    void startRound();
    /// People become Seated and robots Ready again, and the mark is taken off.
    void endRound();
    /// Adds to the player's gold, counts a win, loss or draw, and tells the room.
    void settle(Player& player, int64_t change);

    /// Seconds on the servers' clock.
    double now() const;
    void after(double seconds, std::function<void()> action);
    void cancelTimers();

    bool playing() const { return m_playing; }
    const std::string& password() const { return m_password; }
    /// An empty password unlocks the table.
    void lock(const std::string& password);
    /// The six status bytes.
    Bytes status() const;

    /// The player must be standing and the chair empty.
    void seat(Player& player, uint16_t chair, Status status = Status::Seated);
    void standUp(Player& player);

private:
    void vacate(Player& player);
    void setPlaying(bool playing);
    void dismissDealer();

    Room& m_room;
    uint16_t m_id;
    std::vector<Player*> m_seats;
    std::shared_ptr<Dealer> m_dealer;
    std::string m_password;
    bool m_playing = false;
};

} // namespace standin
