#include "engine/Window.h"

#include <cerrno>
#include <stdexcept>

#include <SDL.h>
#include <signal.h>

#include "engine/Runtime.h"
#include "engine/SuddenEnd.h"

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// A hang-up (the terminal that started the game has closed) asks the game to end as SIGTERM does, which SDL's
/// handler turns into the quit event: the game ends in order, and saves what it saves then.
void endOnHangUp(int)
{
    const int saved = errno;
    raise(SIGTERM);
    errno = saved;
}

/// A hang-up that was ignored when the game started, as under nohup, stays ignored.
void takeHangUpAsEnd(bool take)
{
    struct sigaction current {};
    sigaction(SIGHUP, nullptr, &current);
    struct sigaction wanted {};
    sigemptyset(&wanted.sa_mask);
    wanted.sa_flags = SA_RESTART;
    if (take && current.sa_handler == SIG_DFL && !(current.sa_flags & SA_SIGINFO))
        wanted.sa_handler = endOnHangUp;
    else if (!take && current.sa_handler == endOnHangUp)
        wanted.sa_handler = SIG_DFL;
    else
        return;
    sigaction(SIGHUP, &wanted, nullptr);
}

std::shared_ptr<SDL_Window> openWindow(const RuntimeOptions& options)
{
    if (options.headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.headless ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("cannot reach a display");
    // Where SDL takes SIGTERM, which it does for a window of its own, it takes a hang-up too.
    takeHangUpAsEnd(!options.headless);
    const std::shared_ptr<void> video(nullptr, [](void*) {
        takeHangUpAsEnd(false);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    });

    // Without a display SDL falls back on a driver that shows nothing, which is only right when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error(
            "there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY works)");

    const Uint32 flags = options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(options.frameSize.width),
                                          static_cast<int>(options.frameSize.height), flags | SDL_WINDOW_OPENGL);
    if (!window)
        fail("cannot open the window");
    if (driver == "x11")
        sudden::watchDisplay();
    return {window, [video](SDL_Window* closing) { SDL_DestroyWindow(closing); }};
}

} // namespace

Window::Window() : m_window(openWindow(runtimeOptions()))
{
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 pacing = runtimeOptions().headless ? 0 : SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* device =
        SDL_CreateRenderer(handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | pacing);
    if (!device)
        fail("cannot draw with OpenGL");
    m_device = {device, [window = m_window](SDL_Renderer* closing) { SDL_DestroyRenderer(closing); }};
    SDL_StopTextInput();
}

Rect Window::frameIn(Size area)
{
    const Size frame = runtimeOptions().frameSize;
    const Size fitted = frame * std::min(area.width / frame.width, area.height / frame.height);
    const Vec2 corner = area.center() - fitted.center();
    return {std::round(corner.x), std::round(corner.y), std::round(fitted.width), std::round(fitted.height)};
}

} // namespace engine
