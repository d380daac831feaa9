/*
 * Builds the default server list by combining a table of game kinds with a set of room templates,
 * and looks up package names in the same table.
 */
#include "tests/standin/RoomInfo.h"

#include <algorithm>

namespace standin {
namespace {

// What differs from kind to kind; stakes, grade and rule come from kRooms.
struct Game {
    uint16_t kind;
    const char* package;
    uint16_t tables;
    uint16_t chairs;
    bool antiCheatRoom = false;
};

constexpr Game kGames[] = {
    {200, "RXRivOrIdi", 20, 3, true},
    {26, "HLRivOrIdi", 20, 3, true},
    {27, "ROZOVIDU", 20, 4, true},
    {36, "TongBiNiuNiu", 10, 6, true},
    {50, "RXERNN", 20, 2},
    {104, "RXBRNN", 1, 100},
    {11, "FiveStars", 1, 100},
    {127, "RXJSYS", 1, 100},
    {601, "LuxuryCar", 1, 100},
    {602, "RedNineBattle", 1, 100},
    {2010, "RXLkpy", 8, 8},
    {922, "RXZyqs", 8, 8},
    {2015, "RXFjdz", 8, 8},
    {6, "RXZjh", 10, 5, true},
    {801, "RXGswz", 10, 5, true},
    {802, "RXATT", 10, 1},
    {901, "RXLHDB", 10, 1},
    {902, "shz_res", 10, 1},
};

// Indexed by RoomIndex, so the rows must keep the order of that enum. Fields left out here take
// the defaults of RoomInfo until defaultRooms() fills in kind, ID, sort key and size.
const RoomInfo kRooms[] = {
    {.grade = 1, .cellScore = 10, .minimumScore = 1'000, .online = 128, .secondOnline = 30},
    {.grade = 2, .cellScore = 100, .minimumScore = 20'000, .online = 64, .secondOnline = 12},
    {.grade = 3, .cellScore = 1'000, .minimumScore = 200'000, .online = 21, .secondOnline = 4},
    {.grade = 4, .cellScore = 500, .minimumScore = 50'000, .online = 6, .password = kRoomPassword},
    {.grade = 10, .cellScore = 200, .minimumScore = 30'000, .rule = kRuleAntiCheat, .online = 45, .secondOnline = 9},
};

} // namespace

std::vector<RoomInfo> defaultRooms()
{
    std::vector<RoomInfo> rooms;
    for (const Game& game : kGames) {
        // The bound is inclusive: five rooms for a kind with an anti-cheat room, four for the
        // others.
        for (int index = kOpenRoom; index <= (game.antiCheatRoom ? kAntiCheatRoom : kPasswordRoom); ++index) {
            RoomInfo room = kRooms[index];
            room.kind = game.kind;
            // Unique while a kind has at most ten rooms: kind 200 gets 2000 to 2004. The field has
            // 16 bits, so a kind above 6553 would not fit.
            room.serverId = game.kind * 10 + index;
            room.sortKey = index + 1;
            room.tables = game.tables;
            room.chairs = game.chairs;
            rooms.push_back(room);
        }
    }
    return rooms;
}

std::string packageOf(int kind)
{
    const auto game = std::ranges::find(kGames, kind, &Game::kind);
    return game == std::end(kGames) ? "" : game->package;
}

} // namespace standin
