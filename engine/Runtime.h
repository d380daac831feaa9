#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Token.h"

namespace engine {

struct RuntimeOptions {
    /// No window and no sound. The clock then stands still except when frames are stepped or it is advanced.
    bool headless = false;
    std::string title;
    /// The window's first size. Its shape is kept: a resized window shows the same picture, larger or smaller.
    Size frameSize{1136, 640};
    /// Empty: the folder "Resources" beside the library.
    std::string resourceRoot;
    std::string writablePath;
    std::optional<uint32_t> seed;
};

/// The engine's life: while one exists there are services, and its thread is the engine thread. It ends the scenes
/// first and then the services, the youngest first. Throws std::runtime_error when no window can be opened.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Feeds the window's input to the scenes, steps them at 60 Hz and draws, until the window is closed, the
    /// director is told to end or `frameLimit` frames are drawn.
    void run(std::optional<int> frameLimit = std::nullopt);

    /// True when the window is minimised, false when it is restored.
    Signal<bool> minimized;
};

/// The options of the living runtime.
const RuntimeOptions& runtimeOptions();

/// The folder that holds the library, ending in a slash.
std::string libraryDirectory();

namespace detail {
template <class T>
inline std::atomic<T*> serviceInstance{nullptr};
void endWithRuntime(std::function<void()> end);
} // namespace detail

/// The one T of the living runtime, made on first use. Only the engine thread may be the first to ask; the clock, the
/// scheduler and the files exist from the start to the very end.
template <class T>
T& service()
{
    if (T* made = detail::serviceInstance<T>.load(std::memory_order_acquire))
        return *made;
    auto owner = std::make_shared<T>();
    T& made = *owner;
    detail::serviceInstance<T> = &made;
    detail::endWithRuntime([owner = std::move(owner)]() mutable {
        owner.reset();
        detail::serviceInstance<T> = nullptr;
    });
    return made;
}

/// The one T of the living runtime if it has been made, else null. Any thread may ask.
template <class T>
T* madeService()
{
    return detail::serviceInstance<T>.load(std::memory_order_acquire);
}

} // namespace engine
