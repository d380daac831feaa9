/*
 * Draws a picture as textured quads or triangles: whole, in nine parts, or only a share of it. The
 * constructors that take a name or pixels turn them into a frame for `setFrame`, which also sets
 * the node's size; drawing maps the frame's rectangle onto the area from the origin to `size()`.
 * Texture rows count downwards while the node's y grows upwards, so code that cuts the picture up
 * turns the rows over.
 */
#include "engine/Sprite.h"

#include "engine/Caches.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

/// The four edges of three slices along one side. Borders that do not fit shrink in proportion.
std::array<float, 4> sliceEdges(float length, float first, float last)
{
    // With a length of 30 and borders of 20 and 40, `fit` is 0.5 and the edges are 0, 10, 10 and
    // 30: the middle slice is empty, and none is negative.
    const float fit = first + last > length ? length / (first + last) : 1;
    return {0, first * fit, length - last * fit, length};
}

} // namespace

Sprite::Sprite()
{
    setAnchor(kAnchorCenter);
}

Sprite::Sprite(const std::string& name) : Sprite(picture(name)) {}

Sprite::Sprite(const std::string& name, const Rect& area) : Sprite(picture(name).part(area)) {}

Sprite::Sprite(Image pixels) : Sprite(SpriteFrame::whole(std::make_shared<Texture>(std::move(pixels)))) {}

Sprite::Sprite(SpriteFrame frame) : Sprite()
{
    setFrame(std::move(frame));
}

void Sprite::setPicture(const std::string& name)
{
    setFrame(picture(name));
}

void Sprite::setFrame(SpriteFrame frame)
{
    m_frame = std::move(frame);
    setSize(m_frame.rect.size());
}

void Sprite::setTextureRect(const Rect& area)
{
    // Measured in the texture, not in the current frame: for a sheet frame that starts at (100,
    // 50), an area at (0, 0) is still the texture's corner.
    m_frame.rect = area;
    setSize(area.size());
}

void Sprite::draw(Renderer& renderer, const Transform& transform, Color color)
{
    if (!m_frame)
        return;
    // A flip starts at the far edge with a negative extent: x 10 and width 20 become x 30 and
    // width -20.
    Rect source = m_frame.rect;
    if (m_flippedX)
        source = {source.maxX(), source.y, -source.width, source.height};
    if (m_flippedY)
        source = {source.x, source.maxY(), source.width, -source.height};
    renderer.drawQuad(*m_frame.texture, source, {{}, size()}, transform, {color, m_blend, m_grey});
}

NineSlice::NineSlice(const std::string& name, Size size) : Sprite(name)
{
    setSize(size);
}

void NineSlice::draw(Renderer& renderer, const Transform& transform, Color color)
{
    const Rect& whole = frame().rect;
    if (!frame() || size() == whole.size())
        return Sprite::draw(renderer, transform, color);

    const Insets insets =
        m_insets.value_or(Insets{whole.width / 3, whole.height / 3, whole.width / 3, whole.height / 3});
    // The same insets cut picture and target, so only the middle stretches: a picture 30 wide with
    // insets of 10, shown 100 wide, is cut at 0, 10, 20, 30 and drawn at 0, 10, 90, 100.
    const auto u = sliceEdges(whole.width, insets.left, insets.right);
    const auto v = sliceEdges(whole.height, insets.top, insets.bottom);
    const auto x = sliceEdges(size().width, insets.left, insets.right);
    const auto y = sliceEdges(size().height, insets.top, insets.bottom);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{whole.x + u[column], whole.y + v[row], u[column + 1] - u[column], v[row + 1] - v[row]};
            const Rect target{x[column], size().height - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]};
            if (!target.size().empty())
                renderer.drawQuad(*frame().texture, source, target, transform, {color, blend(), isGrey()});
        }
    }
}

ProgressTimer::ProgressTimer(const std::string& name, Direction direction) : Sprite(name), m_direction(direction) {}

void ProgressTimer::setPercent(float percent)
{
    // NaN fails the comparison and becomes 0 too.
    m_percent = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const Transform& transform, Color color)
{
    if (!frame() || m_percent <= 0)
        return;
    const float share = m_percent / 100;
    Rect shown;
    switch (m_direction) {
    case Direction::Clockwise:
    case Direction::CounterClockwise:
        return drawSweep(renderer, transform, color);
    case Direction::LeftToRight:
        shown = {0, 0, share, 1};
        break;
    case Direction::RightToLeft:
        shown = {1 - share, 0, share, 1};
        break;
    case Direction::BottomToTop:
        shown = {0, 0, 1, share};
        break;
    case Direction::TopToBottom:
        shown = {0, 1 - share, 1, share};
        break;
    }
    const Rect& whole = frame().rect;
    // `shown` is a part of a unit square with y upwards, so its y of 0 maps to the picture's
    // bottom row and 1 to its top.
    const Rect source = Transform{whole.width, 0, 0, -whole.height, whole.x, whole.maxY()}.apply(shown);
    const Rect target = Transform{size().width, 0, 0, size().height}.apply(shown);
    renderer.drawQuad(*frame().texture, source, target, transform, {color, blend(), isGrey()});
}

// Draws a fan of triangles round the centre, the last one cut off at the sweep's angle: 30 percent
// is 108 degrees, made of 45, 45 and 18.
void ProgressTimer::drawSweep(Renderer& renderer, const Transform& transform, Color color) const
{
    const Rect& whole = frame().rect;
    const auto vertexAt = [&](Vec2 unit) {
        return Vertex{{unit.x * size().width, unit.y * size().height},
                      {whole.x + unit.x * whole.width, whole.maxY() - unit.y * whole.height}};
    };
    const auto onBorder = [&](float degrees) {
        const float radians = toRadians(m_direction == Direction::Clockwise ? degrees : -degrees);
        const Vec2 ray{std::sin(radians), std::cos(radians)};
        // Dividing by twice the larger component puts the point on the border: 90 degrees gives
        // (1, 0.5), and 45 degrees the corner (1, 1).
        return vertexAt(kAnchorCenter + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };

    // Steps of 45 degrees meet every corner of the picture.
    constexpr float kStep = 45;
    const float sweep = m_percent * 3.6f;
    for (float from = 0; from < sweep; from += kStep) {
        const std::array corners{vertexAt(kAnchorCenter), onBorder(from), onBorder(std::min(from + kStep, sweep))};
        renderer.drawTriangle(frame().texture.get(), corners, transform, {color, blend(), isGrey()});
    }
}

} // namespace engine
