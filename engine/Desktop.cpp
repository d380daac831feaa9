#include "engine/Desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "engine/gtk/Shell.h"

namespace engine {
namespace {

constexpr char kModule[] = "libgamehall_gtk.so";

using OpenShell = shell::Shell* (*)(const char*, shell::LogLine);

/// A page lies over everything that the game draws. It is hidden while one drawing over it covers at least this share
/// of it, as a pop-up, its mask or a fading scene does; an ornament of the page's own frame covers less.
constexpr float kMostCovered = 0.25f;

/// The module stays loaded to the end of the process: the toolkit cannot be unloaded.
OpenShell loadModule()
{
    static OpenShell open = []() -> OpenShell {
        const std::string path = libraryDirectory() + kModule;
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!module) {
            logWarning(format("The desktop's toolkit cannot be loaded: %s", dlerror()));
            return nullptr;
        }
        const auto entry = reinterpret_cast<OpenShell>(dlsym(module, "gamehall_open_shell"));
        if (!entry)
            logWarning(format("The desktop's toolkit module has no entry: %s", dlerror()));
        return entry;
    }();
    return open;
}

} // namespace

DesktopPage::~DesktopPage() = default;

void DesktopPage::load(const std::string& url)
{
    if (m_page)
        m_page->load(url);
}

void DesktopPage::place(const Rect& windowPixels, float zoom, size_t coverWatch)
{
    if (m_page)
        m_placement = Placement{windowPixels, zoom, coverWatch};
}

Desktop::Desktop() = default;

Desktop::~Desktop()
{
    // Nodes may outlive the desktop; their pages go first, while the toolkit still runs.
    for (const auto& held : m_pages)
        if (const auto page = held.lock())
            page->m_page.reset();
    m_shell.reset();
}

shell::Shell* Desktop::start()
{
    if (m_shell || m_unavailable)
        return m_shell.get();
    m_unavailable = true;
    if (runtimeOptions().headless)
        return nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(service<Window>().handle(), &info) || info.subsystem != SDL_SYSWM_X11) {
        logInfo("Web pages and the file chooser need the window on an X display");
        return nullptr;
    }
    const OpenShell open = loadModule();
    if (!open)
        return nullptr;
    m_shell.reset(open(std::getenv("DISPLAY"), [](const char* line) { logWarning(line); }));
    if (!m_shell) {
        logWarning("The desktop's toolkit cannot reach the display");
        return nullptr;
    }
    m_window = info.info.x11.window;
    m_unavailable = false;
    return m_shell.get();
}

std::shared_ptr<DesktopPage> Desktop::openPage()
{
    shell::Shell* toolkit = start();
    if (!toolkit)
        return nullptr;
    auto page = std::make_shared<DesktopPage>();
    page->m_page = toolkit->openPage(
        m_window,
        [](const std::string& url) {
            if (isWebPageAddress(url))
                return true;
            logWarning("A web page may not open " + url);
            return false;
        },
        [this] { m_backPressed = true; });
    std::erase_if(m_pages, [](const auto& held) { return held.expired(); });
    m_pages.push_back(page);
    return page;
}

bool Desktop::chooseFile(const std::string& title, const shell::FileFilter& filter,
                         std::function<void(std::optional<std::string>)> chosen)
{
    shell::Shell* toolkit = start();
    if (toolkit)
        toolkit->chooseFile(m_window, title, filter, std::move(chosen));
    return toolkit != nullptr;
}

void Desktop::endFrame()
{
    if (!m_shell)
        return;
    for (const auto& held : m_pages) {
        const auto page = held.lock();
        if (!page || !page->m_page)
            continue;
        const auto placement = std::exchange(page->m_placement, std::nullopt);
        if (placement && renderer().coveredShare(placement->coverWatch) < kMostCovered) {
            page->m_page->show(placement->area, placement->zoom);
            page->m_shown = true;
        } else if (std::exchange(page->m_shown, false)) {
            page->m_page->hide();
        }
    }
    pump();
}

void Desktop::pump()
{
    if (!m_shell)
        return;
    m_shell->pump();
    if (std::exchange(m_backPressed, false))
        input().pressBack();
    // Should the toolkit have made a drawing context of its own current on this thread, the game's renderer would
    // not know. With none current, it makes its own current again before it next draws.
    SDL_GL_MakeCurrent(service<Window>().handle(), nullptr);
}

Desktop& desktop()
{
    return service<Desktop>();
}

Desktop* startedDesktop()
{
    return detail::serviceInstance<Desktop>.load(std::memory_order_acquire);
}

bool isWebPageAddress(std::string_view url)
{
    const auto starts = [url](std::string_view scheme) {
        return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return starts("http://") || starts("https://");
}

} // namespace engine
