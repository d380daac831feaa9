#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

namespace shell {
class Page;
class Shell;
struct FileFilter;
} // namespace shell

/// A web page that a node shows over the game's window. The node holds it; the desktop closes it when it ends first.
class DesktopPage {
public:
    ~DesktopPage();

    void load(const std::string& url);
    /// Shows the page on a rectangle of the window's pixels at the end of this frame, unless what is drawn after it
    /// covers much of it (a pop-up or a mask over it, a fading scene) as told by the renderer's watch. A page not
    /// placed in a frame is hidden after it.
    void place(const Rect& windowPixels, float zoom, size_t coverWatch);

private:
    friend class Desktop;

    struct Placement {
        Rect area;
        float zoom = 1;
        size_t coverWatch = 0;
    };

    std::unique_ptr<shell::Page> m_page;
    std::optional<Placement> m_placement;
    bool m_shown = false;
};

/// The desktop around the game's window: the toolkit's web engine and file chooser. They come from a module beside
/// the library that is loaded, and started, only when first wanted, and only where the window is on a display that
/// the module can reach. Without them there are no pages and no chooser. Engine thread only.
class Desktop {
public:
    Desktop();
    ~Desktop();

    /// A new page over the game's window, or null where pages cannot be shown. The first call starts the toolkit.
    std::shared_ptr<DesktopPage> openPage();
    /// Opens the toolkit's file chooser, or brings the open one to the front. False where there is none, and then
    /// `chosen` is never called.
    bool chooseFile(const std::string& title, const shell::FileFilter& filter,
                    std::function<void(std::optional<std::string>)> chosen);

    /// Hides the pages that no node placed in the frame just drawn, and lets the toolkit handle its events.
    void endFrame();
    /// Lets the toolkit handle its events.
    void pump();
    /// Whether the toolkit has been started.
    bool isStarted() const { return m_shell != nullptr; }

private:
    shell::Shell* start();

    std::unique_ptr<shell::Shell> m_shell;
    bool m_unavailable = false;
    /// Pressed on a page during the pump, and handed to the game after it.
    bool m_backPressed = false;
    unsigned long m_window = 0;
    std::vector<std::weak_ptr<DesktopPage>> m_pages;
};

Desktop& desktop();
/// The desktop when something has asked for it already; null otherwise.
Desktop* startedDesktop();

/// Whether an address may be opened in a web page: only http and https.
bool isWebPageAddress(std::string_view url);

} // namespace engine
