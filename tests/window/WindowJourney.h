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
    static double changedShare(const engine::Image& before, const engine::Image& after, const engine::Rect& area);
    /// Saves the screen as <build>/shots/window/<name>.png, and checks that what the game shows there reads well.
    void shoot(const std::string& name) const;

    /// Whether the desktop's toolkit has been loaded into the process.
    static bool toolkitLoaded();
    /// Whether it was before this test's client started; it stays loaded to the end of the process.
    const bool toolkitLoadedBefore = toolkitLoaded();
    /// The web engine's processes that the client has started and that still run, those whose name starts so.
    std::vector<int> webEngineProcesses(std::string_view name = "WebKit") const;

    static VirtualDisplay& display();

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
