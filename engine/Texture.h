#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace engine {

class Surface;

/// A picture that can be drawn. Its pixels go to the graphics device when it is first drawn.
class Texture {
public:
    explicit Texture(Image image) : m_image(std::move(image)) {}

    Size size() const { return {m_image.width, m_image.height}; }
    const Image& image() const { return m_image; }

private:
    friend class Renderer;

    Image m_image;
    mutable std::shared_ptr<Surface> m_surface;
    mutable std::shared_ptr<Surface> m_greySurface;
};

/// A rectangle of a texture, measured from its top left corner. One without a texture draws nothing.
struct SpriteFrame {
    std::shared_ptr<const Texture> texture;
    Rect rect;
    /// The file or sheet frame that it was asked for by.
    std::string name;

    static SpriteFrame whole(std::shared_ptr<const Texture> texture, std::string name = {});
    /// A part of this frame, measured from the frame's top left corner.
    SpriteFrame part(const Rect& area) const { return {texture, {rect.origin() + area.origin(), area.size()}, name}; }
    explicit operator bool() const { return texture != nullptr; }
};

struct Animation {
    std::vector<SpriteFrame> frames;
    float delayPerFrame = 0;
    /// Whether the sprite gets back the frame that it showed before.
    bool restoresFrame = false;
};

} // namespace engine
