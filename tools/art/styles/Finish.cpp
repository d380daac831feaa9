/*
 * Supplies the finishes that the style painters share, from metal trims, raised slabs and hollows
 * to cloth, light and label lettering. Each function layers a few translucent or graded fills in a
 * fixed order, larger and darker ones mostly first, and keeps nothing between calls. shadowRoom
 * and aboveShadow belong together: the first sets the margin, and the second applies it.
 */
#include "styles/Finish.h"

#include "draw/Text.h"

#include <random>

namespace art {
namespace {

/// Faint specks, light and dark, that tile.
Image weave()
{
    constexpr int kSide = 128;
    Image tile(kSide, kSide);
    // The generator keeps its default seed, so the tile comes out the same on every call and
    // cloths match from one run to the next.
    std::minstd_rand random;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Strength runs from 0 to 6, out of 255. Light and dark pixels alternate like a
            // chessboard, and because the side is even, the pattern carries on across the seams
            // between tiles.
            const uint8_t strength = random() % 7;
            tile.at(x, y) =
                (x + y) % 2 ? Pixel{strength, strength, strength, strength} : Pixel{0, 0, 0, uint8_t(strength * 2)};
        }
    }
    return tile;
}

} // namespace

double shadowRoom(const Box& box)
{
    return std::clamp(std::round(box.side() * 0.05), 1.0, 6.0);
}

Box aboveShadow(const Box& box)
{
    const double room = shadowRoom(box);
    // The margin is a whole number and so is the lift, so a box on whole coordinates stays on
    // them. A side of 60 gives a margin of 3 and a lift of 1, which leaves 2 above and 4 below for
    // the shadow.
    return box.inset(room).moved(0, -std::floor(room / 3));
}

void drawTrim(Canvas& canvas, const Shape& shape, Color color, double width)
{
    // The strokes share one centre line, so the widest must come first; 0.8 of it stays visible on
    // either side of the metal. Callers have to inset the shape by half of this total width to
    // keep it inside their box.
    canvas.stroke(shape, color.darker(0.75), width + 1.6);
    canvas.stroke(shape, metal(color), width);
    if (width >= 3)
        canvas.stroke(shape, color.lighter(0.9).faded(0.45), width * 0.25);
}

void drawGlossy(Canvas& canvas, const Box& box, double radius, Color color)
{
    const double bevel = std::clamp(box.side() * 0.035, 1.0, 3.0);
    const Box body = box.inset(1);
    // The face leaves 0.6 of the bevel at the top and sides but 1.6 at the bottom, which makes the
    // slab look thick and lit from above.
    const Box face{body.x + bevel * 0.6, body.y + bevel * 0.6, body.w - bevel * 1.2, body.h - bevel * 2.2};
    const Shape faceShape = rectangle(face, radius - bevel);
    canvas.fill(rectangle(box, radius), color.darker(0.68));
    canvas.fill(rectangle(body, radius - 1), downwards({color.lighter(0.7), color.darker(0.1), color.darker(0.42)}));
    canvas.fill(faceShape,
                downwards({color.lighter(0.25), color.lighter(0.05), color.darker(0.13), color.darker(0.04)}));
    canvas.inside(faceShape, [&] {
        drawLight(canvas, face.part(0, 0.6, 1, 0.8), color.lighter(0.45).faded(0.7));
        // Only a box about as wide as its corners' diameter counts as round: 40 by 40 with a
        // radius of 20 does, while a pill of 200 by 40 with the same radius gets the straight
        // gloss.
        const bool round = radius * 2 >= box.w - 1;
        const Shape gloss = round ? ellipse(face.part(0.13, 0.02, 0.74, 0.5))
                                  : rectangle(face.part(0, 0, 1, 0.52).inset(bevel * 0.7), radius - bevel * 2);
        canvas.fill(gloss, paint("white/45>white/7"));
    });
}

void drawSunken(Canvas& canvas, const Box& box, double radius, Color color)
{
    const Shape hollow = rectangle(box.inset(1), radius);
    canvas.fill(hollow, color);
    // The parameter `color` hides the function of that name, hence the qualified call.
    canvas.innerGlow(hollow, std::min(6.0, box.side() * 0.2), art::color("black/40"));
    canvas.stroke(hollow, paint("black/55>#ffe2a8/14>#ffe2a8/42"), 1.4);
}

void drawCloth(Canvas& canvas, const Shape& shape, const Box& box, Color color)
{
    canvas.inside(shape, [&] {
        // An ellipse inscribed in a rectangle 1.45 times as large still takes in the corners of
        // the box, which need a factor of about 1.414.
        canvas.fill(rectangle(box.scaled(1.45)),
                    outwards({color.lighter(0.07), color.lighter(0.02), color.darker(0.2), color.darker(0.62)}));
        const Image tile = weave();
        for (double y = std::floor(box.y); y < box.bottom(); y += tile.height()) {
            for (double x = std::floor(box.x); x < box.right(); x += tile.width())
                canvas.draw(tile, tile.bounds().moved(x, y));
        }
    });
}

void drawLight(Canvas& canvas, const Box& box, Color color)
{
    canvas.fill(ellipse(box),
                outwards({color, color.faded(0.75), color.faded(0.38), color.faded(0.11), color.faded(0)}));
}

void drawRays(Canvas& canvas, const Box& box, Color color, int count)
{
    Shape rays = [](cairo_t*) {};
    // Each ray fills 0.46 of its share of the turn, centred on that share's start. The rays are
    // joined into one clip, so that a single gradient runs through them.
    for (int ray = 0; ray < count; ++ray)
        rays = combined(rays, sector(box, (ray - 0.23) / count, (ray + 0.23) / count));
    canvas.inside(rays, [&] { canvas.fill(ellipse(box), outwards({color, color.faded(0.6), color.faded(0)})); });
}

void drawTwinkle(Canvas& canvas, const Box& box, Color color)
{
    drawLight(canvas, box.scaled(0.8), color.faded(0.7));
    canvas.fill(svgPath(box, "M50 0Q53 47 100 50Q53 53 50 100Q47 53 0 50Q47 47 50 0Z"), color.lighter(0.6));
}

void drawLabel(Canvas& canvas, const std::string& text, const Box& box, Color surface, double size)
{
    // The surface is made opaque first, so that a translucent one still gives the lettering a
    // solid edge.
    drawCaption(canvas, text, box, color("#fffaf0"), surface.opaque().darker(0.62), {.size = size});
}

} // namespace art
