#pragma once

#include "tests/standin/Accounts.h"

namespace standin {

class Connection;
class Room;

/// No table or no chair.
constexpr uint16_t kNone = 0xFFFF;

enum class Status : uint8_t { Gone, Standing, Seated, Ready, Watching, Playing, Offline };

/// An account inside one room.
struct Player {
    Account& account;
    Room& room;
    bool robot = false;
    uint16_t table = kNone;
    uint16_t chair = kNone;
    Status status = Status::Standing;
    /// None for a robot and for a player whose connection is lost.
    Connection* connection = nullptr;
    /// Whether the client has its table screen up. Game messages go only to those who have.
    bool hasScene = false;
    /// The password with which the player locks the table at which they are the first to sit.
    std::string tablePassword;

    bool seated() const { return table != kNone; }
};

} // namespace standin
