#pragma once

#include "engine/Random.h"
#include "tests/support/Journey.h"

namespace support {

inline constexpr std::array<int, 18> kAllKinds{200, 26,   27,  36,   50, 104, 11,  127, 601,
                                               602, 2010, 922, 2015, 6,  801, 802, 901, 902};

/// What the process holds, by name: nodes, listeners, threads and the like.
using Census = std::map<std::string, size_t>;

/// A journey by a player who knows no game's rules: they tap at random, and find the way out by the controls' names.
class Tour : public Journey {
protected:
    static bool isInGame();
    bool isOnPlaza() const;
    bool isOnLogin() const;

    /// Takes a seat, from the plaza, the login screen or a stopped client, with gold enough for any room.
    void goToTable(int kind);
    /// Taps or drags some control that is in sight, and types if that opens a box.
    void tapAtRandom(bool mayLeave = true);
    /// Lets time pass, with taps on anything but the ways out.
    void play(double seconds);
    /// Confirms, closes and goes back until the plaza or the login screen shows. False when the player is trapped.
    bool findWayOut();

    /// From the plaza through a game and back. Throws when that cannot be done.
    void visit(int kind, double seconds);
    Census takeCensus();
    /// What the process holds beyond the earlier census, once the threads that are ending have had time to.
    Census leftOverSince(const Census& earlier);
    /// The heap in use, in bytes.
    static size_t memoryInUse();

    engine::Random dice{1};

private:
    std::vector<engine::Node*> controlsInSight() const;
    /// Touches a point of the control outside the boxes of `avoid`; none when it finds no such point.
    void touch(const engine::Node& control, engine::Vec2 dragBy = {}, std::span<engine::Node* const> avoid = {});
};

} // namespace support
