#pragma once

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "tests/support/TempFolder.h"

#include <string>

struct _XDisplay;

namespace window_test {

/// An X server of this process's own, on a free display, that ends with the process (or with this object). DISPLAY
/// names it from the start. What the tests see is read from its root window, as a person would see the screen.
class VirtualDisplay {
public:
    /// Throws when no server can be started.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// The display's name, like ":3", and the X server's process.
    const std::string& name() const { return m_name; }
    int serverProcess() const { return m_pid; }

    /// The whole screen.
    engine::Image grab() const;
    /// The top-level window that covers the most of the screen, in the screen's pixels from its top left corner.
    engine::Rect largestWindow() const;
    /// Its identifier on the display; 0 while none is shown.
    unsigned long largestWindowId() const;
    void movePointer(engine::Vec2 screenPixel) const;
    /// Moves the pointer there and clicks a button (1 the left, 3 the right), as the server's input would.
    void click(engine::Vec2 screenPixel, int button = 1) const;
    void scroll(engine::Vec2 screenPixel, int notches) const;
    /// Gives the keyboard to the top-level window of that title, waiting until there is one.
    void focusWindow(const std::string& title) const;
    /// Whether a top-level window of that title is shown.
    bool showsWindow(const std::string& title) const;
    /// How many windows of that title are shown.
    int windowsNamed(const std::string& title) const;
    /// How many top-level windows are shown, menus included.
    int topLevelWindows() const;
    /// Where the top-level window of that title is on the screen; empty when none is shown.
    engine::Rect windowOf(const std::string& title) const;
    void typeText(const std::string& text) const;
    void pressKey(const std::string& key) const;
    /// Sets the size of the window that covers the most of the screen, moving it where it would run off the screen.
    void resizeLargestWindow(int width, int height) const;

private:
    void run(const std::string& xdotoolArguments) const;

    support::TempFolder m_config;
    int m_pid = -1;
    std::string m_name;
    _XDisplay* m_connection = nullptr;
};

} // namespace window_test
