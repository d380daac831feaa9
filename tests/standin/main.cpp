// Runs the stand-in servers alone, in real time, until the program is told to end.

#include "tests/standin/Operator.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>

namespace {

// A signal handler may portably write only a flag of this kind, so all other work of stopping is
// left to the loop in run.
volatile std::sig_atomic_t stopRequested = 0;

/// The file appears whole, so that a script can wait for it.
void writeSettings(const standin::Operator& servers, const std::string& path)
{
    const std::string draft = path + ".part";
    // The flush makes a failed write show in the stream's state while it can still be tested. The
    // temporary stream is closed at the end of the condition, before the rename.
    if (!(std::ofstream(draft) << servers.settingsJson() << std::flush))
        throw std::runtime_error("cannot write " + draft);
    std::filesystem::rename(draft, path);
}

void run(standin::Operator& servers)
{
    using namespace std::chrono;
    for (auto last = steady_clock::now(); !stopRequested;) {
        servers.pump(10ms);
        const auto now = steady_clock::now();
        // The exchange returns the previous time while storing the new one, so no time is lost
        // between rounds, however long a pump takes.
        servers.advance(duration<double>(now - std::exchange(last, now)).count());
    }
}

} // namespace

int main(int argc, char** argv)
{
    standin::Options options{
        .loginPort = 8400, .webPort = 8480, .seed = std::random_device()(), .record = false, .idleRobots = true};
    std::string settingsPath;
    bool freePorts = false;

    CLI::App app("The game hall's login server, room servers and web services on the loopback address");
    app.add_option("--login-port", options.loginPort, "Port of the login server")->capture_default_str();
    app.add_option("--web-port", options.webPort, "Port of the web services")->capture_default_str();
    app.add_flag("--free-ports", freePorts, "Take whichever ports are free");
    app.add_option("--seed", options.seed, "Seed of every deal and spin");
    app.add_option("--packages", options.packages, "Folder of the package ZIPs");
    app.add_option("--write-settings", settingsPath, "Write the client's settings to this file once listening");
    CLI11_PARSE(app, argc, argv);
    // Port 0 lets the system choose, and this overrides any ports that were given. The real port
    // has to be asked of the servers afterwards.
    if (freePorts)
        options.loginPort = options.webPort = 0;

    // The handlers are set before the servers start, so a signal during start-up makes run return
    // at once.
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { stopRequested = 1; });
    try {
        standin::Operator servers(options);
        // Somebody to give gold to before any room has been entered.
        servers.accounts().addRobot();
        if (!settingsPath.empty())
            writeSettings(servers, settingsPath);
        // Printing the seed lets a run be repeated with --seed.
        std::cout << "login port " << servers.loginPort() << ", web services at " << servers.webHost() << ", seed "
                  << options.seed << std::endl;
        run(servers);
    } catch (const std::exception& error) {
        std::cerr << "standin: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
