/*
 * Draws the surfaces that hold text and other content, from plain panels to speech bubbles and
 * picture tiles. Where trim, a shadow or a tail needs room, the function takes it off the box
 * first and derives its outline from the body that is left. Painting then goes from back to front,
 * with shadow and body before light, trim and text, because later calls cover earlier ones. Most
 * shades are derived from one base colour, and its luminance decides where a bright base needs
 * other treatment.
 */
#include "draw/Style.h"
#include "draw/Text.h"
#include "styles/Finish.h"

namespace art {
namespace {

void drawSlab(Canvas& canvas, const Box& body, double radius, Color base)
{
    const Shape shape = rectangle(body, radius);
    // A bright base is darkened by just 0.1 at the foot, since the usual 0.35 would make it look
    // dirty.
    canvas.fill(shape,
                downwards({base.lighter(0.05), base.darker(0.1), base.darker(base.luminance() > 0.7 ? 0.1 : 0.35)}));
    // The shaded edge is 15 percent of the side up to 14 pixels: a side of 60 gives 9, and from
    // about 94 on it stays at 14.
    canvas.innerGlow(shape, std::min(14.0, body.side() * 0.15), base.darker(0.7).faded(0.4));
}

void drawPanel(Canvas& canvas, const Box& box, const Args& args)
{
    const Color trim = args.color("trim", "gold");
    const double radius = args.length("radius", box.side(), std::min(16.0, box.side() * 0.3));
    const double width = box.side() < 80 ? 1.8 : 3;
    // The trim is centred on the body's edge, so the body moves in to leave room for its outer
    // half and the shadow. A trim 3 wide takes 4 pixels from each side.
    const Box body = trim.a > 0 ? box.inset(width + 1) : box;
    if (trim.a > 0)
        canvas.shadow(rectangle(body, radius), width + 2);
    drawSlab(canvas, body, radius, args.color("color", "navy"));
    // A fully transparent trim means a bare slab: it fills the whole box and has neither shadow
    // nor lines.
    if (trim.a == 0)
        return;
    drawTrim(canvas, rectangle(body, radius), trim, width);
    // The radius shrinks along with the inset so that the inner line runs parallel to the trim
    // around the corners. Small panels have no room for it.
    if (box.side() >= 80)
        canvas.stroke(rectangle(body.inset(5.5), radius - 5), trim.faded(0.25), 1);
}

void drawCornerScrolls(Canvas& canvas, const Box& body)
{
    // The scroll is 30 pixels square and stands 9 pixels from the left and the bottom edge, as 39
    // - 30 = 9.
    const Box corner{body.x + 9, body.bottom() - 39, 30, 30};
    const Shape scroll = svgPath(corner, "M0 0V55H45V100H100M0 75V100H25V30H70V75H0");
    // One path serves both corners: a horizontal scale of -1 about the centre of the body mirrors
    // it to the right.
    for (double side : {1, -1})
        canvas.transformed(body.centre(), 0, {side, 1}, [&] { canvas.stroke(scroll, color("gold/45"), 1.5); });
}

void drawDialog(Canvas& canvas, const Box& box, const Args& args)
{
    constexpr double kRadius = 18;
    const Color base = args.color("color", "navy");
    const Box body = box.inset(6);
    const Shape outline = rectangle(body, kRadius);
    // The default of 56 gives a bar 54 high, which ends 6 + 54 = 60 pixels below the top of the
    // box.
    const Box bar{body.x, body.y, body.w, args.length("bar", box.h, 56) - 2};
    canvas.shadow(outline, 7);
    drawSlab(canvas, body, kRadius, base);
    // The bar is a plain rectangle, so the clip is what rounds its upper corners and keeps its
    // shadow within the dialog.
    canvas.inside(outline, [&] {
        // The title is gold and would be hard to read on a bright bar, so a bright base gets a
        // dark red one. Otherwise the bar is opaque even where the body is translucent.
        const Color band = base.luminance() > 0.7 ? color("wine") : base.opaque();
        canvas.shadow(rectangle(bar), 8);
        canvas.fill(rectangle(bar), downwards({band.lighter(0.2), band.lighter(0.04), band.darker(0.3)}));
        drawLight(canvas, bar.part(0.1, 0, 0.8, 2).moved(0, -bar.h * 0.9), band.lighter(0.5).faded(0.4));
        drawTrim(canvas, polyline({bar.at(0, 1), bar.at(1, 1)}), color("gold"), 2);
    });
    drawCornerScrolls(canvas, body);
    // Drawn after the clip has ended, as the clip would cut off the outer half of the trim.
    drawTrim(canvas, outline, color("gold"), 4.5);
    drawCaption(canvas, args.text("title"), bar.inset(bar.h * 0.6, bar.h * 0.15).moved(0, 1), color("gold"));
}

void drawField(Canvas& canvas, const Box& box, const Args& args)
{
    drawSunken(canvas, box, args.length("radius", box.side(), 10), args.color("color", "black/45"));
}

void drawBanner(Canvas& canvas, const Box& box, const Args& args)
{
    // The repeated stops keep the middle in full colour, so that it fades out towards the two ends
    // alone.
    const auto fading = [](Color c) { return across({c.faded(0), c, c, c, c, c.faded(0)}); };
    canvas.fill(rectangle(box), fading(args.color("color", "black/65")));
    for (double y : {box.y, box.bottom() - 1.5})
        canvas.fill(rectangle({box.x, y, box.w, 1.5}), paint("h:none>gold/70>gold+50>gold/70>none"));
    drawCaption(canvas, args.text("text"), box.inset(box.w * 0.1, box.h * 0.17), args.color("ink", "gold"));
}

void drawArea(Canvas& canvas, const Box& box, const Args& args)
{
    const Color base = args.color("color", "green");
    const Box body = box.inset(3);
    const double radius = std::min(16.0, body.side() * 0.15);
    const Shape outline = rectangle(body, radius);
    canvas.fill(outline, downwards({base.darker(0.25).faded(0.85), base.darker(0.55).faded(0.85)}));
    drawLight(canvas, body, base.lighter(0.1).faded(0.5));
    canvas.innerGlow(outline, radius, color("black/35"));
    drawTrim(canvas, outline, color("gold"), 2);
    canvas.stroke(rectangle(body.inset(6), radius - 5), color("gold/25"), 1);
    // An area that holds cards keeps its caption along the top.
    const double titleTop = args.has("top") ? 0.05 : args.has("note") ? 0.2 : 0.29;
    const Box title = body.part(0.12, titleTop, 0.76, args.has("top") ? 0.34 : 0.42);
    drawCaption(canvas, args.text("text"), title, color("gold"), {"serif", 72});
    canvas.fill(lettering(args.text("note"), body.part(0.1, 0.68, 0.8, 0.15), {.size = 26}).shape, color("cream/85"));
}

void drawBubble(Canvas& canvas, const Box& box, const Args& args)
{
    const Color base = args.color("color", "cream");
    const std::string side = args.option("tail", "left right none");
    // The tail's height comes out of the box: a box 50 high gives up 10 pixels, and one of 70 or
    // more gives up 14.
    const double tail = side == "none" ? 0 : std::min(box.h * 0.2, 14.0);
    const Box body = Box{box.x, box.y, box.w, box.h - tail}.inset(2);
    const double radius = std::min(body.side() * 0.35, 16.0);
    // The tail starts 2 pixels above the foot of the body, so the two overlap and no gap shows
    // between them.
    const Shape outline =
        combined(rectangle(body, radius),
                 svgPath({body.x + radius * 0.6, body.bottom() - 2, tail * 1.5, tail + 1}, "M30 0H100L0 100Z"));
    // Just the shape is mirrored for a tail on the right; the text is drawn after the transform,
    // or it would read backwards.
    canvas.transformed(box.centre(), 0, {side == "right" ? -1.0 : 1.0, 1}, [&] {
        const Shape shape = tail > 0 ? outline : rectangle(body, radius);
        // The stroke comes first so that the fill covers its inner half, along with the line where
        // the tail joins the body. About 1.5 pixels stay visible outside.
        canvas.stroke(shape, base.darker(0.5), 3);
        canvas.fill(shape, downwards({base.lighter(0.3), base.darker(0.06)}));
    });
    canvas.fill(lettering(args.text("text"), body.inset(radius * 0.8, body.h * 0.22), {.size = 32}).shape,
                color(base.luminance() > 0.55 ? "brown" : "white"));
}

void drawTile(Canvas& canvas, const Box& box, const Args& args)
{
    const Color base = args.color("color", "blue");
    const Box body = aboveShadow(box).inset(1);
    const double radius = std::min(22.0, body.side() * 0.12);
    const Shape outline = rectangle(body, radius);
    // Without text there is no plate and the stage takes the whole body. With a side of 200 the
    // plate is 54 high, or 76 when a note needs a second line.
    const double plateHeight = args.has("text") ? body.side() * (args.has("note") ? 0.38 : 0.27) : 0;
    const Box plate{body.x, body.bottom() - plateHeight, body.w, plateHeight};
    const Box stage{body.x, body.y, body.w, body.h - plateHeight};
    canvas.shadow(outline, shadowRoom(box) * 1.4);
    canvas.inside(outline, [&] {
        canvas.fill(outline, downwards({base.lighter(0.05), base.darker(0.2), base.darker(0.55)}));
        // The rays are centred on the stage but have to reach the corners of the body. In a square
        // of 100 without a plate these lie about 71 from the centre, and the rays' box extends 75.
        drawRays(canvas, Box::around(stage.centre(), std::max(body.w, body.h) * 1.5), base.lighter(0.5).faded(0.45),
                 14);
        drawLight(canvas, stage.scaled(1.1), base.lighter(0.75).faded(0.8));
        canvas.fill(svgPath(body, "M0 0H100V14Q45 18 0 42Z"), paint("white/25>white/4"));
        canvas.innerGlow(outline, radius * 0.7, base.darker(0.7).faded(0.55));
        const Box emblem = stage.square().scaled(0.72).moved(0, stage.h * 0.02);
        drawLight(canvas, emblem.part(0, 0.88, 1, 0.22), color("black/55"));
        drawEmoji(canvas, args.text("glyph"), emblem);
        drawTwinkle(canvas, Box::around(stage.at(0.16, 0.24), stage.side() * 0.17), color("cream"));
        drawTwinkle(canvas, Box::around(stage.at(0.86, 0.68), stage.side() * 0.12), color("cream"));
        canvas.fill(rectangle(plate), downwards({base.darker(0.6).faded(0.9), base.darker(0.8)}));
        canvas.fill(rectangle({plate.x, plate.y, plate.w, 1.5}), paint("h:gold/20>gold+50>gold/20"));
    });
    drawTrim(canvas, outline, color("gold"), std::clamp(body.side() * 0.022, 2.0, 5.0));
    // With a note the title ends at 0.07 + 0.54 = 0.61 of the plate, just above the note at 0.64.
    const Box title = args.has("note") ? plate.part(0.07, 0.07, 0.86, 0.54) : plate.part(0.07, 0.12, 0.86, 0.72);
    drawCaption(canvas, args.text("text"), title, color("gold"));
    canvas.fill(lettering(args.text("note"), plate.part(0.1, 0.64, 0.8, 0.22)).shape, color("cream"));
}

const StyleEntry kPanel{"panel", "color radius trim", drawPanel};
const StyleEntry kDialog{"dialog", "title color bar", drawDialog};
const StyleEntry kField{"field", "color radius", drawField};
const StyleEntry kBanner{"banner", "text color ink", drawBanner};
const StyleEntry kArea{"area", "text color note top", drawArea};
const StyleEntry kBubble{"bubble", "text tail color", drawBubble};
const StyleEntry kTile{"tile", "text glyph color note", drawTile};

} // namespace
} // namespace art
