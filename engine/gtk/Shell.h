#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

/// What the desktop's toolkit does for the game: pages of a web engine laid over the game's window, and the file
/// chooser. It runs in a process of its own (the game speaks to it over a socket), so that whatever becomes of the
/// toolkit or its web engine, the game goes on.
namespace engine::shell {

/// Takes one line for the game's log.
using LogLine = std::function<void(const std::string& line)>;

/// One web page over the game's window. It starts hidden. It refuses whatever it cannot show rather than save it, has
/// no context menu, and loads its page once more when the web engine's process for it ends. Destroying it ends that
/// process, whatever the page's scripts are doing.
class Page {
public:
    virtual ~Page() = default;

    virtual void load(const std::string& url) = 0;
    /// Shows the page on that rectangle of the game's window, in its pixels from the top left corner, its content
    /// drawn `zoom` times its natural size.
    virtual void show(const Rect& area, double zoom) = 0;
    virtual void hide() = 0;
};

struct FileFilter {
    std::string name;
    std::vector<std::string> mimeTypes;
    std::vector<std::string> patterns;
};

/// Answers with the chosen file, or nothing when the player cancels.
using FileChosen = std::function<void(std::optional<std::string>)>;

class Shell {
public:
    virtual ~Shell() = default;

    /// `window` is the game window's identifier on the display. `accepts` decides, for each address that the page is
    /// to load (by `load` or by the player following a link), whether it may. The back key pressed on the page is the
    /// game's: the page calls `back` for it.
    virtual std::unique_ptr<Page> openPage(unsigned long window, std::function<bool(const std::string&)> accepts,
                                           std::function<void()> back) = 0;
    /// Opens the chooser beside the game's window. Asked while one is open, brings that one to the front instead; only
    /// the open one answers.
    virtual void chooseFile(unsigned long window, const std::string& title, const FileFilter& filter,
                            FileChosen chosen) = 0;
};

/// Starts the toolkit on the display that DISPLAY names, whatever backend the environment asks for; null when it
/// cannot reach it. The module's lines, and the toolkit's warnings, go to `log`. Destroying the result closes every
/// page and ends the web engine's processes.
std::unique_ptr<Shell> openShell(LogLine log);

/// Tells the lines that the toolkit repeated since this was last called.
void logRepeats();

} // namespace engine::shell
