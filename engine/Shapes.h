#pragma once

#include <span>

#include "engine/Node.h"

namespace engine {

/// A rectangle of one colour, of the design size unless another is given. The colour's alpha is its opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill);
    ColorLayer(Color fill, Size size);

protected:
    void draw(Renderer& renderer, const Transform& transform, Color color) override;
};

/// Filled shapes and lines, kept until they are cleared.
class DrawNode : public Node {
public:
    /// The polygon must be convex.
    void drawPolygon(std::span<const Vec2> corners, Color fill);
    void drawRect(const Rect& rect, Color fill);
    void drawCircle(Vec2 center, float radius, Color fill);
    void drawLine(Vec2 from, Vec2 to, float width, Color fill);
    void clear() { m_triangles.clear(); }
    bool empty() const { return m_triangles.empty(); }

protected:
    void draw(Renderer& renderer, const Transform& transform, Color color) override;

private:
    struct Triangle {
        Vec2 a, b, c;
        Color fill;
    };
    std::vector<Triangle> m_triangles;
};

} // namespace engine
