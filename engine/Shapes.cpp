/*
 * Fills rectangles and simple shapes with flat colour. DrawNode cuts each shape into triangles
 * once, keeps them, and replays them in the order they were added at every draw, multiplying each
 * fill by the colour passed in.
 */
#include "engine/Shapes.h"

#include "engine/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color fill)
{
    setColor(fill);
    setOpacity(fill.a);
    setCascades(false);
}

ColorLayer::ColorLayer(Color fill, Size size) : ColorLayer(fill)
{
    setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& transform, Color color)
{
    renderer.fillRect({{}, size()}, transform, color);
}

void DrawNode::drawPolygon(std::span<const Vec2> corners, Color fill)
{
    // A fan around the first corner: four corners give two triangles, fewer than three give none.
    // The corners must follow the outline, and a concave one may be filled beyond its edge.
    for (size_t i = 2; i < corners.size(); ++i)
        m_triangles.push_back({corners[0], corners[i - 1], corners[i], fill});
}

void DrawNode::drawRect(const Rect& rect, Color fill)
{
    const Vec2 corners[]{rect.origin(), {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}};
    drawPolygon(corners, fill);
}

void DrawNode::drawCircle(Vec2 center, float radius, Color fill)
{
    std::array<Vec2, 64> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const float angle = 2 * kPi * i / corners.size();
        corners[i] = center + Vec2(std::cos(angle), std::sin(angle)) * radius;
    }
    drawPolygon(corners, fill);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color fill)
{
    const Vec2 along = to - from;
    if (along == Vec2())
        return;
    // At right angles to the line and half its width long: from (0, 0) to (10, 0) with width 4 it
    // is (0, 2). The check above keeps the length from being zero here.
    const Vec2 aside = Vec2(-along.y, along.x) * (width / 2 / along.length());
    drawPolygon(std::array{from - aside, to - aside, to + aside, from + aside}, fill);
}

void DrawNode::draw(Renderer& renderer, const Transform& transform, Color color)
{
    for (const Triangle& triangle : m_triangles) {
        const std::array corners{Vertex{triangle.a}, Vertex{triangle.b}, Vertex{triangle.c}};
        renderer.drawTriangle(nullptr, corners, transform, {triangle.fill * color});
    }
}

} // namespace engine
