/*
 * Runs the desktop client: reads the command line and settings, makes the host, then launches the
 * client. Standard exceptions thrown on the way end in one line on the error stream and a failing
 * exit code.
 */
#include "app/Client.h"
#include "host/desktop/DesktopHost.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

std::shared_ptr<host::Host> makeHost(const Settings& settings)
{
    const std::string account = setting::kAccount(settings);
    const char* password = std::getenv("GAMEHALL_PASSWORD");
    // Only a missing variable is refused; one that is set but empty passes as an empty password.
    if (!account.empty() && !password)
        throw SettingsError("The setting \"account\" needs its password in the environment variable GAMEHALL_PASSWORD");
    // Names the photo that the player picks, in place of the file chooser; for runs without a person.
    const char* photo = std::getenv("GAMEHALL_PHOTO");
    return std::make_shared<host::DesktopHost>(account, password ? password : "", photo ? photo : "");
}

} // namespace

int main(int argc, char** argv)
{
    std::string settingsFile;
    std::optional<int> frames;
    CLI::App options("The game hall's desktop client");
    options.add_option("--settings", settingsFile, "A JSON file of settings")->check(CLI::ExistingFile);
    options.add_option("--frames", frames, "Exit after drawing this many frames")->check(CLI::PositiveNumber);
    // Returns from main itself on a bad option or a request for help.
    CLI11_PARSE(options, argc, argv);

    try {
        const Settings settings = settingsFile.empty() ? Settings() : Settings::load(settingsFile);
        const auto desktop = makeHost(settings);
        Client client(settings);
        // Must come before launch(), which would otherwise find the fallback host.
        host::install(desktop);
        client.launch();
        client.run(frames);
    } catch (const std::exception& error) {
        std::cerr << "gamehall: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
