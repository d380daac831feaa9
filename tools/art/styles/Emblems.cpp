/*
 * Paints decorative pieces: badges, ribbons, picture frames, avatars and seats. They are built up
 * from back to front out of gradients and gold trims, with lettering last where there is any.
 * Frame and avatar take their outline and line width from the same two helpers, so a frame laid
 * over an avatar with the same box and shape meets its edge exactly.
 */
#include "draw/Style.h"
#include "draw/Text.h"
#include "styles/Finish.h"

namespace art {
namespace {

void drawBadge(Canvas& canvas, const Box& box, const Args& args)
{
    const Color base = args.color("color", "red");
    const Box body = box.inset(std::max(1.5, box.side() * 0.06));
    drawGlossy(canvas, body, body.side() / 2, base);
    drawTrim(canvas, pill(body), color("gold"), std::max(1.2, box.side() * 0.05));
    drawLabel(canvas, args.text("text"), body.inset(body.side() * 0.16, body.h * 0.16), base);
}

void drawRibbon(Canvas& canvas, const Box& box, const Args& args)
{
    const Color base = args.color("color", "red");
    const Box all = box.inset(2);
    // The tails are limited by the height and by the width, so that a short ribbon keeps most of
    // its length for the band. At 296 by 46 the height decides and gives 36.8.
    const double end = std::min(all.h * 0.8, all.w * 0.17);
    const Box tail{all.x, all.y + all.h * 0.26, end, all.h * 0.74};
    const Box band{all.x + end * 0.6, all.y, all.w - end * 1.2, all.h * 0.8};
    const double trim = std::clamp(all.h * 0.03, 1.0, 3.0);
    // Only the left tail is described; a scale of -1 mirrors it about the centre for the right
    // one. Both have to be painted before the band, which covers their inner 0.4.
    for (double side : {1, -1}) {
        canvas.transformed(all.centre(), 0, {side, 1}, [&] {
            const Shape fork = svgPath(tail, "M0 0H100V100H0L32 50Z");
            canvas.fill(fork, downwards({base.darker(0.15), base.darker(0.45)}));
            drawTrim(canvas, fork, color("gold"), trim * 0.7);
            // This dark triangle hangs below the band where it overlaps the tail, and reads as the
            // fold between them.
            canvas.fill(polygon({band.at(0, 1), {tail.right(), band.bottom()}, tail.at(1, 1)}), base.darker(0.72));
        });
    }
    canvas.fill(rectangle(band, 2), across({base.darker(0.3), base, base.lighter(0.1), base, base.darker(0.3)}));
    canvas.fill(rectangle(band, 2), paint("white/22>white/0>black/22"));
    drawTrim(canvas, rectangle(band, 2), color("gold"), trim);
    drawCaption(canvas, args.text("text"), band.inset(end * 0.25, band.h * 0.11), color("gold+20"), base.darker(0.7));
}

double frameWidth(const Box& box)
{
    return std::clamp(box.side() * 0.055, 2.0, 7.0);
}

Shape frameShape(const Box& box, const Args& args)
{
    // drawTrim strokes 1.6 wider than the width it is given, half of that on either side. For a
    // side of 100 the width is 5.5 and the inset 3.75, while the stroke reaches 3.55 outwards, so
    // the line stays inside the box.
    const Box line = box.inset(frameWidth(box) / 2 + 1);
    return args.option("shape", "rect round") == "round" ? ellipse(line) : rectangle(line, box.side() * 0.14);
}

void drawFrame(Canvas& canvas, const Box& box, const Args& args)
{
    drawTrim(canvas, frameShape(box, args), args.color("color", "gold"), frameWidth(box));
}

void drawAvatar(Canvas& canvas, const Box& box, const Args& args)
{
    const Color base = args.color("color", "blue");
    const Color trim = args.color("trim", "gold");
    const Shape shape = frameShape(box, args);
    canvas.inside(shape, [&] {
        canvas.fill(shape, downwards({base.lighter(0.2), base.darker(0.35)}));
        drawLight(canvas, box, base.lighter(0.7).faded(0.8));
        drawEmoji(canvas, args.text("glyph"), box.part(0.11, 0.14, 0.78, 0.78));
    });
    // The trim is stroked outside the clip, since inside it the outer half would be cut off. A
    // fully transparent trim colour leaves the picture without an edge.
    if (trim.a > 0)
        drawTrim(canvas, shape, trim, frameWidth(box));
}

void drawSeat(Canvas& canvas, const Box& box, const Args& args)
{
    const Color base = args.color("color", "red");
    const Box chair = box.inset(2);
    const double trim = std::max(1.2, chair.side() * 0.025);
    // Each part ends in the same dark shade of `base`, whatever its top colour, so that the parts
    // look like one material.
    const auto upholster = [&](const Shape& shape, Color top) {
        canvas.fill(shape, downwards({top, base.darker(0.5)}));
        drawTrim(canvas, shape, color("gold"), trim);
    };
    drawLight(canvas, chair.part(0, 0.82, 1, 0.2), color("black/70"));
    for (double left : {0.16, 0.76})
        canvas.fill(rectangle(chair.part(left, 0.8, 0.08, 0.16), trim), metal(color("gold-15")));
    // The back comes first and runs down to 66, so that the cushion, which starts at 60, hides its
    // lower edge. The control point at -4 doesn't leave the box: the curve peaks at 1.5.
    upholster(svgPath(chair, "M18 66L14 22Q14 8 32 7Q50 -4 68 7Q86 8 86 22L82 66Z"), base);
    drawLight(canvas, chair.part(0.2, 0.05, 0.6, 0.5), base.lighter(0.35).faded(0.6));
    upholster(rectangle(chair.part(0.13, 0.6, 0.74, 0.25), chair.side() * 0.08), base.lighter(0.25));
    for (double left : {0.03, 0.81})
        upholster(pill(chair.part(left, 0.46, 0.16, 0.38)), base.lighter(0.1));
    drawLabel(canvas, args.text("text"), chair.part(0.22, 0.19, 0.56, 0.3), base);
}

const StyleEntry kBadge{"badge", "text color", drawBadge};
const StyleEntry kRibbon{"ribbon", "text color", drawRibbon};
const StyleEntry kFrame{"frame", "color shape", drawFrame};
const StyleEntry kAvatar{"avatar", "glyph color shape trim", drawAvatar};
const StyleEntry kSeat{"seat", "text color", drawSeat};

} // namespace
} // namespace art
