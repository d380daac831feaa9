/*
 * Draws two table surfaces, a plain cloth and a railed table, and ties each painter to a style
 * name and the argument names it reads. The table is painted from the bottom up, so the order of
 * the calls decides what stays visible.
 */
#include "draw/Style.h"
#include "draw/Text.h"
#include "styles/Finish.h"

namespace art {
namespace {

void drawFelt(Canvas& canvas, const Box& box, const Args& args)
{
    drawCloth(canvas, rectangle(box, args.length("radius", box.side(), 0)), box, args.color("color", "felt"));
}

void drawTable(Canvas& canvas, const Box& box, const Args& args)
{
    const Color cloth = args.color("color", "felt");
    const Color rim = args.color("rim", "wood");
    // A side of 500 gives a rail of 31; below about 65 the minimum of 4 takes over.
    const double rail = std::max(4.0, box.side() * 0.062);
    const Box outer = box.inset(rail * 0.5).moved(0, -rail * 0.25);
    const double radius = outer.side() * (args.option("shape", "oval rect") == "oval" ? 0.5 : 0.16);
    // The radius shrinks with the depth, which keeps inner corners concentric with the outer ones.
    const auto contour = [&](double depth) { return rectangle(outer.inset(depth), radius - depth); };

    const Shape apron = rectangle(outer.moved(0, rail * 0.3), radius);
    canvas.shadow(apron, rail * 0.5, 0.8);
    canvas.fill(apron, rim.darker(0.72));
    canvas.fill(contour(0), downwards({rim.darker(0.3), rim.darker(0.45)}));
    // Ever narrower and lighter lines round the rail off.
    for (double width : {0.8, 0.62, 0.45, 0.3, 0.16})
        canvas.stroke(contour(rail * 0.46), rim.lighter(0.25 * (0.8 - width)).faded(0.4), rail * width);
    // The widest rail line spans depths 0.06 to 0.86 of the rail, so cloth starting at 1 leaves it
    // uncovered.
    drawCloth(canvas, contour(rail), outer, cloth);
    canvas.innerGlow(contour(rail), rail * 1.1, color("black/55"));
    drawTrim(canvas, contour(rail), color("gold"), std::max(1.2, rail * 0.11));
    canvas.stroke(contour(rail * 2.5), color("gold+40/25"), std::max(1.0, rail * 0.06));
    canvas.fill(lettering(args.text("text"), outer.part(0.3, 0.42, 0.4, 0.16), {"serif"}).shape,
                cloth.darker(0.6).faded(0.4));
}

const StyleEntry kFelt{"felt", "color radius", drawFelt};
const StyleEntry kTable{"table", "shape color rim text", drawTable};

} // namespace
} // namespace art
