/*
 * Runs a fishing table that is in motion from the first scene sent until the dealer is gone. A
 * repeating tick releases fish and lets robots shoot, and a slower timer brings formations, during
 * which both pause for a while. The fish in the sea are known by id in m_fish: clients report hits
 * by id, and a catch removes the fish and pays its multiple times the shot into the seat. Seats
 * hold score bought with gold, and the account is settled only when the player leaves.
 */
#include "tests/standin/Dealer.h"
#include "tests/standin/dealers/fishing/FishingRecords.h"

#include <map>
#include <numbers>
#include <utility>

namespace standin::fishing {
namespace {

constexpr int kSeats = 8;
constexpr int kGrowingFish = 20;
constexpr int kFreezingFish = 21;
constexpr double kOpenSeaSeconds = 75;
constexpr double kFormationSeconds = 42;
constexpr double kSpellSeconds = 10;
/// By then a fish has long left the table.
constexpr size_t kRememberedFish = 700;

// When a person catches one of these, the client first reports which other fish went with it, and
// paySweep pays them together.
bool sweeps(int kind)
{
    return kind == 22 || kind == 23 || kind >= 30;
}

/// Fills the sea, brings a formation now and then, repeats every shot, and lets a net catch a fish about once in as
/// many tries as the fish pays. The first person's client plays the robots' bullets.
class FishingDealer : public Dealer {
public:
    using Dealer::Dealer;

    void onSit(Player&) override
    {
        // Robots take only even chairs, and no more once four players are seated.
        for (const uint16_t chair : {0, 2, 4, 6}) {
            if (std::ssize(table().players()) < 4 && !table().at(chair)) {
                table().seatRobot(chair, Status::Playing);
                m_seats[chair].score = 5000 * smallestShot();
            }
        }
    }

    SceneRecord scene(Player&) override
    {
        Bytes record(132);
        record.u32(0, 30);
        for (int chair = 0; chair < kSeats; ++chair)
            record.i64(4 + 8 * chair, m_seats[chair].score).i64(68 + 8 * chair, m_seats[chair].bought);
        return {0, record};
    }

    void onSceneSent(Player& player) override
    {
        table().send(player.chair, 100, config(table().info().kind, smallestShot(), 100 * smallestShot()));
        // Each arrival gets the configuration, but only the first one starts the timers; a second
        // set would double the fish and the robots' shots.
        if (std::exchange(m_started, true))
            return;
        // Several waves at once keep the sea from starting out almost empty.
        for (int wave = 0; wave < 6; ++wave)
            releaseFish();
        tick();
        table().after(kOpenSeaSeconds, [this] { bringFormation(); });
    }

    void onGameMessage(Player& player, uint16_t sub, const Bytes& body) override
    {
        // A catch names its chair itself, because a person's client also reports the hits of
        // robots, and the bound keeps that chair within m_seats. A sweep must come from the chair
        // it names.
        if (sub == 1)
            exchange(player, body.u8(0) != 0);
        else if (sub == 2)
            shoot({player.chair, body.i32(0), 0, kNone, body.f32(4), body.i32(8), body.i32(12)});
        else if (sub == 3 && body.u16(0) < kSeats)
            tryCatch(body.u16(0), body.i32(2), body.i32(22));
        else if (sub == 4 && body.u16(0) == player.chair)
            paySweep(player.chair, body);
        else if (sub == 5)
            table().broadcast(109, Bytes(10).u16(0, player.chair).i32(2, body.i32(0)).i32(6, ++m_grownMultiple));
    }

    void onLeave(Player& player) override
    {
        // Emptying the seat keeps the next player on this chair from inheriting the score.
        const Seat seat = std::exchange(m_seats[player.chair], {});
        // Only the difference touches the account: 1000 bought and a score of 1300 settle as 300
        // won.
        if (seat.score != seat.bought)
            table().settle(player, seat.score - seat.bought);
    }

private:
    struct Seat {
        int64_t score = 0;
        // Becomes negative when a player cashes in more than was bought.
        int64_t bought = 0;
        /// The multiple of the bullet that caught a sweeping fish.
        int sweepShot = 0;
        int aimDegrees = 0;
    };

    int smallestShot() const { return static_cast<int>(table().info().cellScore); }

    void tick()
    {
        // After a formation no new fish are released until m_calmUntil, and robots hold their fire
        // until m_waveUntil.
        if (table().now() >= m_calmUntil)
            releaseFish();
        for (Player* player : table().players()) {
            if (player->robot && table().now() >= m_waveUntil && random().chance(60))
                shootAsRobot(player->chair);
        }
        table().after(0.55, [this] { tick(); });
    }

    int pickKind()
    {
        // Of 100 rolls, 45 give the kinds 0 to 5, 37 give 6 to 14, 12 give 15 to 23 and 6 give 24
        // to 39.
        const int roll = random().between(1, 100);
        if (roll <= 45)
            return random().between(0, 5);
        if (roll <= 82)
            return random().between(6, 14);
        return roll <= 94 ? random().between(15, 23) : random().between(24, 39);
    }

    /// One fish, or a shoal of small ones, from one side to the other.
    void releaseFish()
    {
        const int kind = pickKind();
        // The way begins and ends this far outside the width of 1366, with more room for the
        // higher kinds.
        const int margin = kind < 15 ? 130 : 300;
        const auto depth = [&] { return static_cast<float>(random().between(60, 708)); };
        // The middle point is spread twice as far around the centre at 384, from -264 to 1032,
        // which bends the way more strongly.
        std::vector<Point> way{{static_cast<float>(-margin), depth()},
                               {static_cast<float>(random().between(400, 966)), 2 * depth() - 384},
                               {static_cast<float>(1366 + margin), depth()}};
        if (random().chance(50))
            std::swap(way.front(), way.back());

        Bytes message;
        // The kinds below 6 come in shoals of three to six.
        for (int left = kind < 6 ? random().between(3, 6) : 1; left > 0; --left) {
            message.append(fish(remember(kind), kind, way, true));
            // Each further fish starts 70 behind the one before, at -130, -200, -270 and so on.
            // The sign tells the side, since the ends may have been swapped.
            way.front().x += way.front().x < 0 ? -70 : 70;
            // The shift stays in the way, so sideways offsets add up along the shoal.
            const auto aside = static_cast<float>(random().between(-45, 45));
            for (Point& point : way)
                point.y += aside;
        }
        table().broadcast(101, message);
    }

    int remember(int kind)
    {
        // Ids only grow, so the first entry of the map is the oldest fish.
        if (m_fish.size() >= kRememberedFish)
            m_fish.erase(m_fish.begin());
        m_fish[++m_lastFish] = kind;
        return m_lastFish;
    }

    void bringFormation()
    {
        const int sceneKind = m_formations++ % 5;
        // The message carries the first id of the formation, so its fish must be remembered right
        // afterwards and in order, with no other fish in between.
        table().broadcast(110, switchScene(sceneKind, m_lastFish + 1));
        for (const int kind : formationKinds(sceneKind))
            remember(kind);
        m_waveUntil = table().now() + 6;
        m_calmUntil = table().now() + kFormationSeconds;
        // The pause counts from the start of the formation: 42 seconds for it and 75 of open sea
        // make 117.
        table().after(kFormationSeconds + kOpenSeaSeconds, [this] { bringFormation(); });
    }

    void exchange(const Player& player, bool buys)
    {
        Seat& seat = m_seats[player.chair];
        // What has been bought is still in the account, so it must be taken off before buying
        // more.
        const int64_t remaining = player.account.gold - seat.bought;
        // Buys whole smallest shots, at most 1000 of them. With a smallest shot of 100 and 25050
        // gold remaining, that is 250 shots or 25000.
        const int64_t affordable = std::min<int64_t>(1000, remaining / smallestShot()) * smallestShot();
        // Cashing in returns the whole score. Score and bought change by the same amount, so the
        // gain settled on leaving is not affected.
        const int64_t change = buys ? affordable : -seat.score;
        seat.score += change;
        seat.bought += change;
        for (const Player* other : table().players()) {
            if (other != &player)
                table().send(other->chair, 102, Bytes(18).u16(0, player.chair).i64(2, change).i64(10, seat.bought));
        }
    }

    void shoot(Fire shot)
    {
        // A shot is paid when it is fired, and one the seat cannot afford is dropped without a
        // broadcast.
        if (m_seats[shot.chair].score < shot.multiple)
            return;
        m_seats[shot.chair].score -= shot.multiple;
        // The number is given here, so the bullets of persons and robots share one sequence.
        shot.bulletId = ++m_lastBullet;
        table().broadcast(103, fire(shot));
    }

    void shootAsRobot(int chair)
    {
        int& aim = m_seats[chair].aimDegrees;
        // The aim drifts by at most 15 degrees a shot and stays within 60 of straight ahead;
        // chairs below 3 are turned by half a circle.
        aim = std::clamp(aim + random().between(-15, 15), -60, 60);
        const float angle = static_cast<float>(aim + (chair < 3 ? 180 : 0)) * std::numbers::pi_v<float> / 180;
        // Gives 0 below 100, 1 from 100 and 2 from 1000.
        const int band = (smallestShot() >= 100) + (smallestShot() >= 1000);
        // Names the person whose client plays this bullet and reports its hits.
        shoot({chair, band, 0, table().person()->chair, angle, smallestShot()});
    }

    void tryCatch(int chair, int id, int shot)
    {
        const auto found = m_fish.find(id);
        // A fish that pays 20 is caught on one try in 20, so on average a hit returns the shot. A
        // fish already gone fails here, which keeps it from being paid twice.
        if (found == m_fish.end() || !table().at(chair) || random().between(1, multipleOf(found->second)) != 1)
            return;
        const int kind = found->second;
        // The fish stays in the sea for now, because paySweep takes it out when the client's list
        // arrives. For a robot it counts as a single catch.
        if (sweeps(kind) && !table().at(chair)->robot) {
            m_seats[chair].sweepShot = shot;
            table().broadcast(107, Bytes(6).u16(0, chair).i32(2, id));
            return;
        }

        // The kind was copied above because take removes the entry that found points to.
        const int64_t score = int64_t{shot} * take(id);
        const bool ion = kind >= 15 && random().chance(30);
        m_seats[chair].score += score;
        table().broadcast(104, caught(chair, id, kind, score, ion));
        if (ion)
            table().after(kSpellSeconds, [this, chair] { table().broadcast(105, Bytes(2).u16(0, chair)); });
        if (kind == kFreezingFish)
            table().after(kSpellSeconds, [this] { table().broadcast(106); });
    }

    /// Takes a fish out of the sea, and returns its multiple.
    int take(int id)
    {
        const auto taken = m_fish.extract(id);
        if (!taken)
            return 0;
        // The growing fish pays what it has reached through message 5, and the next one starts
        // again from the plain multiple.
        return taken.mapped() == kGrowingFish ? std::exchange(m_grownMultiple, multipleOf(kGrowingFish))
                                              : multipleOf(taken.mapped());
    }

    void paySweep(int chair, const Bytes& request)
    {
        // The sweeping fish must still be there, so a repeated request pays nothing.
        int64_t multiples = take(request.i32(2));
        if (multiples == 0)
            return;
        std::vector<int> ids;
        // At most 300 ids are read, and a negative count reads none. An id that is unknown or
        // listed twice adds zero.
        for (int i = 0; i < std::min(request.i32(10), 300); ++i) {
            ids.push_back(request.i32(15 + 4 * i));
            multiples += take(ids.back());
        }
        // The shot comes from the catch, not from this request. Multiples of 40, 2 and 3 with a
        // shot of 10 give 45 * 10 = 450.
        const int64_t score = multiples * m_seats[chair].sweepShot;
        m_seats[chair].score += score;
        table().broadcast(108, swept(chair, request.i32(2), score, ids));
    }

    std::array<Seat, kSeats> m_seats{};
    /// The kinds by id.
    std::map<int, int> m_fish;
    int m_lastFish = 0;
    int m_lastBullet = 0;
    // Shared by the whole table: any player's message 5 raises it, and whoever catches the fish
    // gets it.
    int m_grownMultiple = multipleOf(kGrowingFish);
    int m_formations = 0;
    double m_waveUntil = 0;
    double m_calmUntil = 0;
    bool m_started = false;
};

const DealerFor<FishingDealer> kRegistration{2010, 922, 2015};

} // namespace
} // namespace standin::fishing
