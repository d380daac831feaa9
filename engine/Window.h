#pragma once

#include <memory>

#include "engine/Geometry.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

/// The window and its graphics device; in a headless runtime one that no display shows. Whatever lives on the device
/// shares in owning it. Throws std::runtime_error when it cannot be opened.
class Window {
public:
    Window();

    SDL_Window* handle() const { return m_window.get(); }
    const std::shared_ptr<SDL_Renderer>& device() const { return m_device; }

    /// The largest rectangle of the frame's shape in the middle of an area.
    static Rect frameIn(Size area);

private:
    std::shared_ptr<SDL_Window> m_window;
    std::shared_ptr<SDL_Renderer> m_device;
};

} // namespace engine
