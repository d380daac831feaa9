#include "engine/Runtime.h"

#include <filesystem>
#include <thread>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/Desktop.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/SuddenEnd.h"
#include "engine/Window.h"

namespace engine {
namespace {

using Time = std::chrono::steady_clock;

/// A longer stall is not made up for.
constexpr int kMostStepsPerDraw = 6;

RuntimeOptions livingOptions;
/// Never destroyed: a process that exits from under a runtime must not end its services on the way, as their ends
/// call into the display and the renderer.
std::vector<std::function<void()>>& serviceEnds = *new std::vector<std::function<void()>>;

Vec2 toWorld(int x, int y)
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(service<Window>().handle(), &width, &height);
    const Rect frame = Window::frameIn({std::max(width, 1), std::max(height, 1)});
    const Rect world = director().visibleRect();
    return {world.x + (x - frame.x) / frame.width * world.width,
            world.maxY() - (y - frame.y) / frame.height * world.height};
}

void handleKey(const SDL_KeyboardEvent& key)
{
    switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        if (!key.repeat)
            input().pressBack();
        break;
    case SDLK_BACKSPACE:
        input().pressBackspace();
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        input().pressEnter();
        break;
    }
}

/// Where a button or wheel event happened. While pages lie over the window, the pointer's way back from one is not
/// always reported, and those events then carry the place where it went in; the display itself knows better.
Vec2 pointerPlace(int eventX, int eventY)
{
    const Desktop* const around = startedDesktop();
    if (!around || !around->showsPages())
        return toWorld(eventX, eventY);
    int x = 0;
    int y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    int left = 0;
    int top = 0;
    SDL_GetWindowPosition(service<Window>().handle(), &left, &top);
    return toWorld(x - left, y - top);
}

void handleInput(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input().touchDown(pointerPlace(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input().touchUp(pointerPlace(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        input().touchMove(toWorld(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        input().turnWheel(pointerPlace(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
        handleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        input().typeText(event.text.text);
        break;
    case SDL_QUIT:
        director().end();
        break;
    }

    // The input method is on only while a box is being edited.
    if (const bool wanted = input().isCapturingText(); wanted != (SDL_IsTextInputActive() == SDL_TRUE))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

bool isMinimized()
{
    return (SDL_GetWindowFlags(service<Window>().handle()) & SDL_WINDOW_MINIMIZED) != 0;
}

void endServices()
{
    // A destructor may ask for a service that has ended; that one is made again and ends next.
    while (!serviceEnds.empty()) {
        const auto end = std::move(serviceEnds.back());
        serviceEnds.pop_back();
        end();
        if (detail::serviceInstance<Director>)
            director().clear();
    }
}

} // namespace

Runtime::Runtime(RuntimeOptions options)
{
    livingOptions = std::move(options);
    sudden::guardExit(true);
    try {
        clock();
        files();
        scheduler();
        director();
        if (!livingOptions.headless)
            renderer();
    } catch (...) {
        endServices();
        sudden::guardExit(false);
        throw;
    }
}

Runtime::~Runtime()
{
    director().clear();
    scheduler().clear();
    // The last chance for what could not be saved, such as on a full disk that has room now.
    SavedFile::retryFailedSaves();
    endServices();
    sudden::guardExit(false);
}

void Runtime::run(std::optional<int> frameLimit)
{
    bool wasMinimized = false;
    auto nextStep = Time::now();
    for (int drawn = 0; !director().hasEnded() && (!frameLimit || drawn < *frameLimit);) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handleInput(event);
        if (const bool now = isMinimized(); std::exchange(wasMinimized, now) != now)
            minimized(now);

        nextStep = std::max(nextStep, Time::now() - kFrameTime * (kMostStepsPerDraw - 1));
        for (const auto now = Time::now(); nextStep <= now; nextStep += kFrameTime)
            director().step();
        Desktop* const around = startedDesktop();
        if (director().isAnimating()) {
            renderer().present([] { director().draw(renderer()); });
            ++drawn;
            if (Desktop* const started = startedDesktop())
                started->endFrame();
        } else if (around) {
            around->pump();
        }
        std::this_thread::sleep_until(nextStep);
    }
}

const RuntimeOptions& runtimeOptions()
{
    return livingOptions;
}

std::string libraryDirectory()
{
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&toWorld), &library);
    return (std::filesystem::absolute(library.dli_fname).lexically_normal().parent_path() / "").string();
}

void detail::endWithRuntime(std::function<void()> end)
{
    serviceEnds.push_back(std::move(end));
}

} // namespace engine
