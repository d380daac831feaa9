#pragma once

namespace hall {

/// Prepares the hall data for a game whose package is on the device, and opens its lobby. The current game kind is its
/// lock: it does nothing while another launch is under way, or before a login.
void loadingGame(int kind);

/// Makes the hall ready for the next launch: no current game, the bank on the hall route, and none of a game's
/// folders in the search paths.
void leaveGame();

} // namespace hall
