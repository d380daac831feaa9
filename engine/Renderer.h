#pragma once

#include <span>

#include "engine/Sprite.h"

namespace engine {

/// How a picture is put on the screen.
struct Paint {
    Color color;
    Blend blend = Blend::Normal;
    bool grey = false;
};

/// A corner of a triangle: a point in the node's space and one in the texture, in pixels from its top left corner.
struct Vertex {
    Vec2 position;
    Vec2 texel;
};

/// Draws on the graphics device, gathering neighbours with the same texture into one call. The transforms that it
/// hands to nodes map to device pixels, y downwards.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Stretches `source`, a rectangle of the texture, over `target`. A negative source side flips the picture.
    void drawQuad(const Texture& texture, const Rect& source, const Rect& target, const Transform& transform,
                  Paint paint);
    void fillRect(const Rect& target, const Transform& transform, Color color);
    /// Without a texture the triangle is filled with the paint's colour.
    void drawTriangle(const Texture* texture, std::span<const Vertex, 3> corners, const Transform& transform,
                      Paint paint);

    /// Runs `content` with drawing confined to the upright box around the rectangle.
    template <class Function>
    void clipped(const Rect& area, const Transform& transform, Function content)
    {
        const Rect outer = clip();
        setClip(outer.intersection(transform.apply(area)));
        if (!clip().size().empty())
            content();
        setClip(outer);
    }
    /// Shows what `content` draws only as far as what `stencil` draws is opaque.
    void masked(const std::function<void()>& stencil, const std::function<void()>& content);

    /// Maps a rectangle of the world onto the whole picture being drawn.
    Transform viewOf(const Rect& world) const;
    /// Device pixels for one pixel of the director's frame.
    float pixelRatio() const;

    /// Draws into a picture of that many pixels, cleared to `background`, and reads it back.
    Image capture(Size pixels, Color background, const std::function<void()>& content);
    /// Draws into the window and shows the result.
    void present(const std::function<void()>& content);
    /// Whether what is drawn now goes to the window, in its device pixels, rather than into a picture.
    bool drawsWindow() const;
    /// The pixels of the window for one device pixel.
    float windowPixelsPerDevicePixel() const;
    /// From now to the end of the frame drawn into the window, notes the largest share of a rectangle of device
    /// pixels that any one later drawing covers: what the window's own pages would hide.
    size_t watchCover(const Rect& devicePixels);
    /// That share, for a watch of the frame last presented; 0 for one that is not known.
    float coveredShare(size_t watch) const;

    /// The part of `threadSeconds` spent in the graphics library; benchmarks tell the client's own work by it.
    double deviceSeconds() const;

private:
    struct State;

    Rect clip() const;
    void setClip(const Rect& pixels);
    Surface& surfaceOf(const Texture& texture, bool grey);

    std::unique_ptr<State> m_state;
};

/// The processor time of this thread alone, which other load on the machine does not lengthen.
double threadSeconds();

/// Opens the graphics device on first use.
Renderer& renderer();

} // namespace engine
