#pragma once

namespace hall {

/// Hands the login and plaza scenes to the game table, and takes the host's login, photo and pay answers for the rest
/// of the run.
void install();

/// The number by which the web services know this client, in the place of a game kind.
constexpr int kClientId = 508;

} // namespace hall
