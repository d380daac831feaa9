/*
 * Starts a client run by filling in the runtime options the host left empty and tying the window's
 * minimising to the background and foreground calls. The options are completed from the passed
 * settings, because the shared instance is assigned only in the constructor's body, after the
 * runtime has been built.
 */
#include "app/Client.h"

#include <cstdlib>

namespace {

constexpr char kTitle[] = "游戏大厅";
constexpr char kDataFolder[] = "gamehall";

std::filesystem::path dataHome()
{
    // An empty variable counts as unset, so it never yields an empty folder path.
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home)
        return home;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share";
    return std::filesystem::current_path();
}

engine::RuntimeOptions completed(engine::RuntimeOptions options, const Settings& settings)
{
    if (options.title.empty())
        options.title = kTitle;
    if (options.writablePath.empty())
        options.writablePath = setting::kWritablePath(settings);
    // Last resort: with only HOME set to /home/a, this gives /home/a/.local/share/gamehall.
    if (options.writablePath.empty())
        options.writablePath = dataHome() / kDataFolder;
    return options;
}

} // namespace

Client::Client(const Settings& settings, engine::RuntimeOptions options)
    : m_runtime(completed(std::move(options), settings)),
      m_minimized(m_runtime.minimized.connect([this](bool hidden) { hidden ? enterBackground() : enterForeground(); }))
{
    Settings::getInstance() = settings;
}
