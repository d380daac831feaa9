#pragma once

#include <optional>
#include <string>

/// Asks the operator for the newest version of a game's package, and blocks for up to 5 seconds. Gives nothing when
/// the service cannot be reached, and an empty text when it names no version.
std::optional<std::string> requestPackageVersion(int kind);

/// Asks for the newest version of the client and hands it to the host, which may offer the update. When there is none
/// to offer, or the player declines it, the hall data manager's version-check continuation runs.
void getCurrentVersion(int clientId);
