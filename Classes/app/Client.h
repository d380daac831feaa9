#pragma once

#include "app/ClientApplication.h"
#include "core/Settings.h"
#include "engine/Runtime.h"

/// One run of the whole client, as a host starts it: make it on the thread that is to be the engine thread, install
/// the host, then `launch` and `run`. Only one may exist at a time.
class Client {
public:
    /// Options without a writable path or title get the settings' path and the client's name. Throws
    /// std::runtime_error when no window can be opened.
    Client(const Settings& settings, engine::RuntimeOptions options = {});

    void launch() { m_application.launch(); }
    /// Returns when the player ends the client, or after that many frames. Minimising the window is the background.
    void run(std::optional<int> frameLimit = std::nullopt) { m_runtime.run(frameLimit); }
    void enterBackground() { m_application.enterBackground(); }
    void enterForeground() { m_application.enterForeground(); }

    ClientApplication& application() { return m_application; }

private:
    engine::Runtime m_runtime;
    ClientApplication m_application;
    engine::Token m_minimized;
};
