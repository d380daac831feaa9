#pragma once

#include "app/BackgroundWatchdog.h"

#include <optional>

/// The client's life cycle: the launch, and going to the background and back. It needs a living engine::Runtime and
/// keeps its data in the shared managers.
class ClientApplication {
public:
    /// Fills the game table, reads the configuration and opens the login scene.
    void launch();
    /// Each does nothing when the client is there already.
    void enterBackground();
    void enterForeground();

    /// Runs while the client is in the background; null otherwise.
    BackgroundWatchdog* watchdog() { return m_watchdog ? &*m_watchdog : nullptr; }

private:
    /// Ends the player's stay in the rooms after a long absence.
    static void backruntimeover();

    std::optional<BackgroundWatchdog> m_watchdog;
};
