#pragma once

#include "tests/standin/Operator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/window/VirtualDisplay.h"

#include <gmock/gmock.h>

class Client;

namespace engine::ui {
class WebView;
}

namespace window_test {

// The colours that fill the stand-in's pages.
constexpr engine::Color kActivity{0xb8, 0x43, 0x2f};
constexpr engine::Color kRights{0x1d, 0x5c, 0x8c};
constexpr engine::Color kRanking{0x1f, 0x7a, 0x4d};
constexpr engine::Color kTopThree{0x6a, 0x3d, 0x9a};
/// The colour of a page that cannot be shown, whether the web engine or the game says so.
constexpr engine::Color kCannotShow{0xf4, 0xf1, 0xe8};

/// Whether a pixel of the screen has that colour, give or take what the drawing rounds.
inline bool isColour(engine::Color pixel, engine::Color colour)
{
    return std::abs(pixel.r - colour.r) <= 2 && std::abs(pixel.g - colour.g) <= 2 && std::abs(pixel.b - colour.b) <= 2;
}

/// The real desktop client in a real window on the test's own X server, against the stand-in servers. Frames run in
/// real time; the player's clicks go through the X server, and what the player sees is read back from the screen.
class WindowJourney : public testing::Test {
protected:
    WindowJourney();
    ~WindowJourney() override;

    /// Launches the client and waits for its first scene.
    void start();
    /// From the login scene, logs in and closes what the plaza pops up.
    void logIn();
    /// Ends the client as the player closing its window would.
    void stop();

    /// How long a step may take on a busy machine: the web engine runs in processes of its own.
    static constexpr double kPatience = 60;

    /// Runs frames, keeping the servers going, until `done` or the time is up; returns whether it was done.
    bool runUntil(const std::function<bool()>& done, double seconds = kPatience);
    void runFor(double seconds);

    /// Where a point of the design is on the screen.
    engine::Vec2 onScreen(engine::Vec2 world) const;
    /// Where a node's box is on the screen.
    engine::Rect onScreen(const engine::Node& node) const;
    /// The node of the running scene at that path of names ("reward/Button_close") if it is shown.
    engine::Node* shown(const std::string& path) const;
    /// Waits until the running scene shows the node, and clicks its middle.
    void click(const std::string& path);

    /// The shown web view, if any.
    engine::ui::WebView* webView() const;
    /// Starts the client and opens the rights page from the login scene.
    engine::ui::WebView& openRights();
    /// Waits for a web view that has finished opening, and unless told otherwise, that shows the toolkit's page.
    engine::ui::WebView& openedView(bool showingPage = true);

    /// How many pixels of the screen have that colour, inside and outside a rectangle of it.
    struct Count {
        int inside = 0;
        int outside = 0;
    };
    Count countColour(engine::Color colour, const engine::Rect& area) const;
    /// Waits until the colour fills at least that share of the area and shows nowhere else.
    bool waitForPage(engine::Color colour, const engine::Rect& area, double share = 0.1);
    /// Waits until the page of that colour has gone from the area.
    bool waitForNoPage(engine::Color colour, const engine::Rect& area);
    /// The share of the area's pixels that differ between two pictures of the screen.
    /// Waits until the area of the screen has kept every pixel for half a second.
    bool settles(const engine::Rect& area);
    static double changedShare(const engine::Image& before, const engine::Image& after, const engine::Rect& area);
    /// Saves the screen as <build>/shots/window/<name>.png, and checks that what the game shows there reads well.
    void shoot(const std::string& name) const;

    /// Whether the desktop's toolkit has ever been loaded into the game's process.
    static bool toolkitInProcess();
    /// The processes that the client has started and that still run, those whose name starts so. Processes whose
    /// parent ended stay the test's own.
    static std::vector<int> processesNamed(std::string_view name);
    /// Whether the process is there and has not ended: one that waits to be reaped has.
    static bool isRunning(int pid);
    /// The desktop's toolkit processes.
    static std::vector<int> desktopProcesses() { return processesNamed("gamehall_shell"); }
    /// The web engine's processes.
    static std::vector<int> webEngineProcesses(std::string_view name = "WebKit") { return processesNamed(name); }
    /// Waits until no process of the web side is left; returns whether none is.
    bool webSideEnds(double seconds);

    static VirtualDisplay& display();

    /// Runs the running test again in a process of its own, with the variable set to `value` there; the process's
    /// output, the client's log lines included, goes to the file. Returns the process, or 0 when it cannot start.
    static int startGameAlone(const std::string& variable, const std::string& value, const std::string& output);

    support::LogCapture logs;
    support::TempFolder folder;
    standin::Operator servers;
    /// Further members of the settings file, like `"page_host": "..."`.
    std::string moreSettings;
    /// The file that the desktop host hands over when a photo is asked for; empty opens the file chooser.
    std::string photo;

private:
    std::unique_ptr<Client> m_client;
};

} // namespace window_test
