#pragma once

#include "core/Records.h"
#include "engine/Node.h"

/// The exchanges with the servers that every family of lobbies has.
namespace lobby {

enum class LevelQuery { Never, Always, UnlessVisitor };

void sendPacketWithUserLevelInfo(LevelQuery when);

/// Asks the login server how many play in each room.
void sendOnline();
/// Stores the answers in the room records, then calls `stored` and closes the login connection.
engine::Token handleOnlineCounts(std::function<void()> stored);

/// Forgets the users of the room before, and records this one's settings in the hall data manager.
void rememberRoom(const tagGameServer& room);
/// Reports a refused or outdated room logon and leaves the room; calls `finished` for one that succeeded.
engine::Token handleRoomLogon(engine::Node& screen, std::function<void()> finished);
/// Whether the room has just said that the own user is free to choose a seat, or still belongs to a table's game.
bool isStanding();
bool isAwaitedAtTable();
/// Closes the room connection, which sends the bank back to the login server.
void leaveRoom();

/// Sends the stored table password, where there is one and the room takes it.
void resendTablePassword();
/// Sends and stores the password of the own table. An empty one unlocks it.
void setTablePassword(const std::string& password);

/// Asks for the users at the page of tables that starts there.
void requestUsersOfPage(TableId firstTable);
/// The pop-up that covers a seat request.
void showEnteringGame();
/// Asks for any free seat behind that pop-up.
void requestQuickSeat();
/// Says so and returns false when the player has no gold.
bool requireGold();

} // namespace lobby
