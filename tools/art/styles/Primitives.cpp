/*
 * Draws plain geometric shapes from recipe arguments. The closed ones share a path: within()
 * shrinks the box to make room for the stroke, the function builds its shape in that box, and
 * paintShape() fills and then strokes it. A line has no inside to fill, so it checks its points
 * and strokes them itself.
 */
#include "draw/Style.h"

namespace art {
namespace {

double strokeWidth(const Box& box, const Args& args)
{
    return args.length("width", box.side(), 2);
}

/// The box of an outline whose stroke stays within `box`.
Box within(const Box& box, const Args& args)
{
    // A stroke is centred on its outline, so one 6 pixels wide needs an inset of 3. Without a
    // stroke the shape uses the full box.
    return args.has("stroke") ? box.inset(strokeWidth(box, args) / 2) : box;
}

void paintShape(Canvas& canvas, const Shape& shape, const Box& box, const Args& args)
{
    // A stroke without a fill gives a bare outline, and a shape with neither is white, so it still
    // shows.
    canvas.fill(shape, paint(args.text("fill", args.has("stroke") ? "none" : "white")));
    if (args.has("stroke"))
        canvas.stroke(shape, paint(args.text("stroke")), strokeWidth(box, args));
}

void drawRect(Canvas& canvas, const Box& box, const Args& args)
{
    paintShape(canvas, rectangle(within(box, args), args.length("radius", box.side(), 0)), box, args);
}

void drawEllipse(Canvas& canvas, const Box& box, const Args& args)
{
    paintShape(canvas, ellipse(within(box, args)), box, args);
}

void drawStar(Canvas& canvas, const Box& box, const Args& args)
{
    // The inner radius is given in percent: the default 45 becomes 0.45 of the outer one.
    paintShape(canvas, star(within(box, args), args.number("points", 5), args.number("inner", 45) / 100), box, args);
}

void drawPolygon(Canvas& canvas, const Box& box, const Args& args)
{
    const int sides = args.number("sides", 6);
    std::vector<Point> corners;
    // The first corner lies at 0 turns, so four sides give a shape standing on a corner, not an
    // upright square.
    for (int corner = 0; corner < sides; ++corner)
        corners.push_back(within(box, args).polar(double(corner) / sides, 1));
    paintShape(canvas, polygon(corners), box, args);
}

void drawPie(Canvas& canvas, const Box& box, const Args& args)
{
    // Angles arrive in degrees and become parts of a turn, so the default slice ends at 90 / 360 =
    // 0.25; the hole is a percentage.
    const Shape slice = sector(within(box, args), args.number("from", 0) / 360, args.number("to", 90) / 360,
                               args.number("hole", 0) / 100);
    paintShape(canvas, slice, box, args);
}

void drawLine(Canvas& canvas, const Box& box, const Args& args)
{
    const std::vector<double> lengths = args.lengths("points", box.w, box.h);
    // Two points take four numbers, and an odd count would leave an x without its y and make the
    // loop read past the end.
    if (lengths.size() < 4 || lengths.size() % 2)
        throw BadValue("a line needs x1,y1,x2,y2,...");
    std::vector<Point> points;
    // The points are measured from the corner of the box, so each one is moved by the box's own
    // position.
    for (size_t index = 0; index < lengths.size(); index += 2)
        points.push_back({box.x + lengths[index], box.y + lengths[index + 1]});
    // The colour may be given as either `stroke` or `fill`, and `stroke` wins when both are there.
    canvas.stroke(polyline(points), paint(args.text("stroke", args.text("fill", "white"))), strokeWidth(box, args));
}

void drawPath(Canvas& canvas, const Box& box, const Args& args)
{
    paintShape(canvas, svgPath(box, args.text("d")), box, args);
}

const StyleEntry kBlank{"blank", "", [](Canvas&, const Box&, const Args&) {}};
const StyleEntry kRect{"rect", "fill stroke width radius", drawRect};
const StyleEntry kEllipse{"ellipse", "fill stroke width", drawEllipse};
const StyleEntry kStar{"star", "fill stroke width points inner", drawStar};
const StyleEntry kPolygon{"polygon", "fill stroke width sides", drawPolygon};
const StyleEntry kPie{"pie", "fill stroke width from to hole", drawPie};
const StyleEntry kLine{"line", "points fill stroke width", drawLine};
const StyleEntry kPath{"path", "d fill stroke width", drawPath};

} // namespace
} // namespace art
