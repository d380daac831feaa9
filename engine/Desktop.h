#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/WebAddress.h"

namespace engine {

class DesktopProcess;

namespace shell {
struct FileFilter;
namespace wire {
class Message;
}
} // namespace shell

/// A web page that a node shows over the game's window. The node holds it; it is the toolkit's process's to show.
class DesktopPage {
public:
    ~DesktopPage();

    void load(const std::string& url);
    /// Shows the page on a rectangle of the window's pixels at the end of this frame, unless what is drawn after it
    /// covers much of it (a pop-up or a mask over it, a fading scene) as told by the renderer's watch. A page not
    /// placed in a frame is hidden after it.
    void place(const Rect& windowPixels, float zoom, size_t coverWatch);
    /// Whether the process that showed the page has ended: nothing shows it any more.
    bool hasEnded() const { return m_process.expired(); }

private:
    friend class Desktop;

    struct Placement {
        Rect area;
        float zoom = 1;
        size_t coverWatch = 0;
    };
    void tell(const shell::wire::Message& message) const;

    std::weak_ptr<DesktopProcess> m_process;
    uint32_t m_id = 0;
    std::optional<Placement> m_placement;
    /// Where the process was last told to show the page; nothing while it is hidden.
    std::optional<std::pair<Rect, float>> m_shown;
};

/// The desktop around the game's window: the toolkit's web engine and file chooser. Each runs in a process of its own
/// that is started only when first wanted, and only where the window is on an X display; one that ends is started
/// again for the next page or chooser, a few times at most. Without them there are no pages and no chooser. Engine
/// thread only.
class Desktop {
public:
    Desktop();
    ~Desktop();

    /// A new page over the game's window, or null where pages cannot be shown. The first call starts the pages'
    /// process.
    std::shared_ptr<DesktopPage> openPage();
    /// Opens the toolkit's file chooser, or brings the open one to the front. False where there is none, and then
    /// neither answer comes. `chosen` has the file, or nothing when the player cancels or the chooser's process ends
    /// while it is open; `cannotOpen` comes instead when the toolkit cannot start on the display.
    bool chooseFile(const std::string& title, const shell::FileFilter& filter,
                    std::function<void(std::optional<std::string>)> chosen, std::function<void()> cannotOpen);

    /// Tells the pages' process where the pages that the frame just drawn placed are, and hides the others; then
    /// handles what the processes said.
    void endFrame();
    /// Handles what the processes said.
    void pump();
    /// Whether pages may lie over the window: their process runs.
    bool showsPages() const { return m_pages.process != nullptr; }

private:
    struct Starts {
        std::shared_ptr<DesktopProcess> process;
        int count = 0;
    };
    DesktopProcess* start(Starts& starts, bool pages);
    void hearPages();
    void hearChooser();

    Starts m_pages;
    Starts m_chooser;
    /// The game window's identifier on the X display; 0 where it is on none.
    std::optional<unsigned long> m_window;
    uint32_t m_lastPage = 0;
    std::vector<std::weak_ptr<DesktopPage>> m_openPages;
    /// The open chooser's answers.
    std::function<void(std::optional<std::string>)> m_chosen;
    std::function<void()> m_cannotOpen;
    /// Pressed on a page, and handed to the game once the process has been heard.
    bool m_backPressed = false;
};

Desktop& desktop();
/// The desktop when something has asked for it already; null otherwise.
Desktop* startedDesktop();

} // namespace engine
