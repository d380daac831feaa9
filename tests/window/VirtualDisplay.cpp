#include "tests/window/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace window_test {
namespace {

/// Reads the display number that the server writes once it is ready.
std::string readDisplayNumber(int from)
{
    std::string number;
    for (char letter; read(from, &letter, 1) == 1 && letter != '\n';)
        number += letter;
    return number;
}

/// A top-level window that is shown, and where it is.
struct Shown {
    Window id;
    XWindowAttributes place;
};

/// The top-level windows that are shown, from the bottom of the stack up.
std::vector<Shown> shownTopLevels(Display* connection)
{
    Window root = DefaultRootWindow(connection);
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(connection, root, &root, &parent, &children, &count);
    std::vector<Shown> shown;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes window;
        if (XGetWindowAttributes(connection, children[i], &window) && window.map_state == IsViewable)
            shown.push_back({children[i], window});
    }
    if (children)
        XFree(children);
    return shown;
}

/// The shown top-level window that covers the most of the screen, if any.
std::optional<Shown> largestShown(Display* connection)
{
    std::optional<Shown> largest;
    for (const Shown& window : shownTopLevels(connection)) {
        if (!largest || window.place.width * window.place.height > largest->place.width * largest->place.height)
            largest = window;
    }
    return largest;
}

} // namespace

VirtualDisplay::VirtualDisplay()
{
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("no pipe for the X server");
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        // The server goes with the test, however the test ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        close(ready[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    const std::string number = readDisplayNumber(ready[0]);
    close(ready[0]);
    if (m_pid < 0 || number.empty()) {
        if (m_pid > 0)
            waitpid(m_pid, nullptr, 0);
        throw std::runtime_error("the X server did not start (is xvfb installed?)");
    }
    m_name = ":" + number;
    setenv("DISPLAY", m_name.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The toolkit keeps its settings in memory, without a session bus, and its text cursor does not blink, so that
    // a screen at rest stays the same.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    const std::filesystem::path settings = m_config.path() / "gtk-3.0";
    std::filesystem::create_directories(settings);
    std::ofstream(settings / "settings.ini") << "[Settings]\ngtk-cursor-blink=false\n";
    setenv("XDG_CONFIG_HOME", m_config.path().c_str(), 1);
    // A window of the client's may go between listing the windows and asking about one of them (a toolkit process
    // that is killed takes its windows with it). Such a request fails, and the window counts as not shown; Xlib's own
    // handler would end the test.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    m_connection = XOpenDisplay(m_name.c_str());
    if (!m_connection)
        throw std::runtime_error("cannot reach the X server on " + m_name);
}

VirtualDisplay::~VirtualDisplay()
{
    if (m_connection)
        XCloseDisplay(m_connection);
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        // The server misses now and then a signal that comes while it is at work, and then waits long for its next
        // event; it is killed after a while.
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (waitpid(m_pid, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > patience) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

engine::Image VirtualDisplay::grab() const
{
    const Window root = DefaultRootWindow(m_connection);
    XWindowAttributes size;
    XGetWindowAttributes(m_connection, root, &size);
    XImage* shot = XGetImage(m_connection, root, 0, 0, size.width, size.height, AllPlanes, ZPixmap);
    engine::Image image(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(shot->data + y * shot->bytes_per_line);
        for (int x = 0; x < size.width; ++x) {
            // Depth 24 in 32-bit pixels, as the server is started with.
            const uint32_t pixel = shot->bits_per_pixel == 32 ? row[x] : uint32_t(XGetPixel(shot, x, y));
            image.pixels[y * size.width + x] = {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                                                static_cast<uint8_t>(pixel), 255};
        }
    }
    XDestroyImage(shot);
    return image;
}

engine::Rect VirtualDisplay::largestWindow() const
{
    const std::optional<Shown> largest = largestShown(m_connection);
    if (!largest)
        return {};
    const XWindowAttributes& place = largest->place;
    return {float(place.x), float(place.y), float(place.width), float(place.height)};
}

unsigned long VirtualDisplay::largestWindowId() const
{
    const std::optional<Shown> largest = largestShown(m_connection);
    return largest ? largest->id : 0;
}

void VirtualDisplay::run(const std::string& arguments) const
{
    const std::string command = "DISPLAY=" + m_name + " xdotool " + arguments;
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("xdotool failed: " + arguments);
}

void VirtualDisplay::movePointer(engine::Vec2 at) const
{
    run("mousemove --sync " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)));
}

void VirtualDisplay::click(engine::Vec2 at, int button) const
{
    run("mousemove --sync " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)) + " click " +
        std::to_string(button));
}

void VirtualDisplay::scroll(engine::Vec2 at, int notches) const
{
    run("mousemove --sync " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)) + " click --repeat " +
        std::to_string(std::abs(notches)) + (notches > 0 ? " 5" : " 4"));
}

void VirtualDisplay::focusWindow(const std::string& title) const
{
    run("search --sync --onlyvisible --name '" + title + "' windowfocus --sync");
}

bool VirtualDisplay::showsWindow(const std::string& title) const
{
    const std::string command =
        "DISPLAY=" + m_name + " xdotool search --onlyvisible --name '" + title + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

int VirtualDisplay::windowsNamed(const std::string& title) const
{
    const std::string command =
        "DISPLAY=" + m_name + " xdotool search --onlyvisible --name '" + title + "' 2>/dev/null";
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    int windows = 0;
    char line[256];
    while (output && fgets(line, sizeof line, output.get()))
        ++windows;
    return windows;
}

int VirtualDisplay::topLevelWindows() const
{
    return static_cast<int>(shownTopLevels(m_connection).size());
}

engine::Rect VirtualDisplay::windowOf(const std::string& title) const
{
    const std::string command = "DISPLAY=" + m_name + " xdotool search --onlyvisible --name '" + title +
                                "' getwindowgeometry --shell 2>/dev/null";
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    std::map<std::string, float> values;
    char line[256];
    while (output && fgets(line, sizeof line, output.get())) {
        const std::string text(line);
        if (const size_t equals = text.find('='); equals != std::string::npos)
            values[text.substr(0, equals)] = std::strtof(text.c_str() + equals + 1, nullptr);
    }
    return {values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
}

void VirtualDisplay::typeText(const std::string& text) const
{
    run("type --delay 20 '" + text + "'");
}

void VirtualDisplay::pressKey(const std::string& key) const
{
    run("key " + key);
}

void VirtualDisplay::resizeLargestWindow(int width, int height) const
{
    const std::optional<Shown> largest = largestShown(m_connection);
    if (!largest)
        return;
    XWindowAttributes screen;
    XGetWindowAttributes(m_connection, DefaultRootWindow(m_connection), &screen);
    // As a window manager would, the window is moved back where it would run off the screen.
    const int x = std::max(0, std::min(largest->place.x, screen.width - width));
    const int y = std::max(0, std::min(largest->place.y, screen.height - height));
    XMoveResizeWindow(m_connection, largest->id, x, y, width, height);
    XSync(m_connection, False);
}

} // namespace window_test
