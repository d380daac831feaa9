#pragma once

#include "draw/Image.h"
#include "draw/Shapes.h"

#include <memory>

namespace art {

/// Paints shapes and images onto an image that it does not own.
class Canvas {
public:
    using Drawing = std::function<void()>;

    explicit Canvas(Image& target);

    void fill(const Shape& shape, const Paint& paint);
    void stroke(const Shape& shape, const Paint& paint, double width);

    /// A soft dark rim that reaches `size` beyond the shape, a little lower than it; nothing under the shape itself.
    void shadow(const Shape& shape, double size, double opacity = 0.5);

    /// A soft rim on the inside of the shape.
    void innerGlow(const Shape& shape, double size, Color color);

    /// Stretches the image over the box.
    void draw(const Image& image, const Box& box, double opacity = 1, cairo_operator_t blend = CAIRO_OPERATOR_OVER);

    /// Runs the drawing with everything outside the shape cut away.
    void inside(const Shape& shape, const Drawing& drawing);

    /// Runs the drawing turned clockwise and scaled about a point.
    void transformed(Point centre, double degrees, Point scale, const Drawing& drawing);

    /// Runs the drawing on a blank image of the same size and coordinates, for filters to work on.
    Image apart(const std::function<void(Canvas&)>& drawing) const;

    /// Like `draw`, with the box given in the target's own pixels.
    void drawUntransformed(const Image& image, const Box& box, double opacity, cairo_operator_t blend);

    cairo_t* context() const { return m_context.get(); }

private:
    void trace(const Shape& shape, const Paint& paint, double margin = 0);
    void softStroke(const Shape& shape, double size, Color color);

    Image& m_target;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> m_context;
};

} // namespace art
