/*
 * Draws shapes and images through a cairo context that writes straight into the target image's
 * pixels. Fills and strokes go through trace(), which lays the path and sets its colour or
 * gradient; soft rims are built from many strokes. Content that needs filters is drawn with
 * apart() and put back with drawUntransformed().
 */
#include "draw/Canvas.h"

namespace art {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Pattern = std::unique_ptr<cairo_pattern_t, void (*)(cairo_pattern_t*)>;

/// Cairo has no read-only surface, but never writes to one that is only a source.
Surface surfaceOver(const Image& image)
{
    return {cairo_image_surface_create_for_data(const_cast<uint8_t*>(image.at(0, 0).data()), CAIRO_FORMAT_ARGB32,
                                                image.width(), image.height(), image.width() * sizeof(Pixel)),
            cairo_surface_destroy};
}

Pattern gradient(const Paint& paint, const Box& box)
{
    using enum Paint::Run;
    // The pattern is laid out in a unit square: Across ends at (1, 0), Down at (0, 1), and another
    // straight run goes corner to corner.
    Pattern pattern(paint.run == Outwards ? cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5)
                                          : cairo_pattern_create_linear(0, 0, paint.run != Down, paint.run != Across),
                    cairo_pattern_destroy);
    // A lone stop would divide by zero below, but trace() paints that as a solid colour. Three
    // stops land at 0, 0.5 and 1.
    const size_t last = paint.stops.size() - 1;
    for (size_t index = 0; index <= last; ++index) {
        Color stop = paint.stops[index];
        // A clear stop takes its neighbour's colour, or the fade would pass through grey.
        if (stop.a == 0 && stop.luminance() == 0)
            stop = paint.stops[index == 0 ? 1 : index - 1].faded(0);
        cairo_pattern_add_color_stop_rgba(pattern.get(), double(index) / last, stop.r, stop.g, stop.b, stop.a);
    }
    // Maps the box to the unit square: with x 100 and width 200, pixel 300 becomes 1. The floor of
    // 1 keeps a flat line from dividing by zero.
    cairo_matrix_t toUnit;
    cairo_matrix_init_scale(&toUnit, 1 / std::max(box.w, 1.0), 1 / std::max(box.h, 1.0));
    cairo_matrix_translate(&toUnit, -box.x, -box.y);
    cairo_pattern_set_matrix(pattern.get(), &toUnit);
    return pattern;
}

} // namespace

// The context holds its own reference to the surface, but the surface only borrows the pixels, so
// the target must outlive the canvas.
Canvas::Canvas(Image& target) : m_target(target), m_context(cairo_create(surfaceOver(target).get()), cairo_destroy)
{
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
}

void Canvas::trace(const Shape& shape, const Paint& paint, double margin)
{
    shape(context());
    if (paint.stops.size() == 1) {
        const Color& solid = paint.stops[0];
        return cairo_set_source_rgba(context(), solid.r, solid.g, solid.b, solid.a);
    }
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(context(), &left, &top, &right, &bottom);
    cairo_set_source(context(), gradient(paint, Box{left, top, right - left, bottom - top}.inset(-margin)).get());
}

void Canvas::fill(const Shape& shape, const Paint& paint)
{
    trace(shape, paint);
    cairo_fill(context());
}

void Canvas::stroke(const Shape& shape, const Paint& paint, double width)
{
    trace(shape, paint, width / 2);
    cairo_set_line_width(context(), width);
    cairo_stroke(context());
}

void Canvas::softStroke(const Shape& shape, double size, Color color)
{
    // Strokes of growing width overlap, so the colour is densest at the outline. Size 10 gives ten
    // of them, the widest 20 across and thus 10 to each side.
    const int steps = std::clamp(int(size), 3, 14);
    for (int step = 1; step <= steps; ++step)
        stroke(shape, color.faded(1.0 / steps), 2 * size * std::pow(double(step) / steps, 1.4));
}

void Canvas::shadow(const Shape& shape, double size, double opacity)
{
    cairo_save(context());
    cairo_set_fill_rule(context(), CAIRO_FILL_RULE_EVEN_ODD);
    // By the even-odd rule the shape is a hole in the big rectangle. The clip is set before the
    // shift and stays put: size 10 makes a rim of 7 lowered by 3, reaching 10 below.
    combined(rectangle(m_target.bounds().scaled(3)), shape)(context());
    cairo_clip(context());
    cairo_translate(context(), 0, size * 0.3);
    softStroke(shape, size * 0.7, {0, 0, 0, opacity});
    cairo_restore(context());
}

void Canvas::innerGlow(const Shape& shape, double size, Color color)
{
    inside(shape, [&] { softStroke(shape, size, color); });
}

void Canvas::draw(const Image& image, const Box& box, double opacity, cairo_operator_t blend)
{
    // An empty box would give a scale of zero, which cairo takes as an error that sticks to the
    // context.
    if (box.w <= 0 || box.h <= 0)
        return;
    cairo_save(context());
    cairo_translate(context(), box.x, box.y);
    cairo_scale(context(), box.w / image.width(), box.h / image.height());
    cairo_set_source_surface(context(), surfaceOver(image).get(), 0, 0);
    cairo_set_operator(context(), blend);
    cairo_paint_with_alpha(context(), opacity);
    cairo_restore(context());
}

void Canvas::drawUntransformed(const Image& image, const Box& box, double opacity, cairo_operator_t blend)
{
    cairo_save(context());
    cairo_identity_matrix(context());
    draw(image, box, opacity, blend);
    cairo_restore(context());
}

void Canvas::inside(const Shape& shape, const Drawing& drawing)
{
    cairo_save(context());
    shape(context());
    cairo_clip(context());
    drawing();
    cairo_restore(context());
}

void Canvas::transformed(Point centre, double degrees, Point scale, const Drawing& drawing)
{
    constexpr double kInvisible = 1e-3;
    if (std::abs(scale.x) < kInvisible || std::abs(scale.y) < kInvisible)
        return;
    cairo_save(context());
    // Cairo applies the last call to a point first: the centre goes to the origin, scaling and
    // turning happen there, and then it goes back.
    cairo_translate(context(), centre.x, centre.y);
    cairo_rotate(context(), degrees * kTurn / 360);
    cairo_scale(context(), scale.x, scale.y);
    cairo_translate(context(), -centre.x, -centre.y);
    drawing();
    cairo_restore(context());
}

Image Canvas::apart(const std::function<void(Canvas&)>& drawing) const
{
    Image image(m_target.width(), m_target.height());
    Canvas canvas(image);
    // With the same matrix, content lands on the same pixels as it would here. The clip of this
    // canvas is not carried over.
    cairo_matrix_t matrix;
    cairo_get_matrix(context(), &matrix);
    cairo_set_matrix(canvas.context(), &matrix);
    drawing(canvas);
    return image;
}

} // namespace art
