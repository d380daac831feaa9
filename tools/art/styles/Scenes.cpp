/*
 * Paints whole backdrops such as a hall, a night town or an undersea view. drawScene picks an
 * entry of kKinds, which pairs a Scenery method with its default colour, and runs that method
 * clipped to the box. The public methods are recipes that lay shared private layers such as wash,
 * light, ridge and vignette from back to front. Chance comes from one running counter started from
 * the seed, so the order of calls decides both what covers what and which random numbers each
 * layer gets.
 */
#include "draw/Style.h"
#include "draw/Text.h"
#include "recipe/Expression.h"
#include "styles/Finish.h"
#include "styles/Icons.h"

namespace art {
namespace {

/// Paints one backdrop. Sizes are shares of the box, and chance follows the seed.
class Scenery {
public:
    // Whole-numbered seeds start 1000 steps apart, so the first 1000 random numbers of one seed
    // are not those of the next.
    Scenery(Canvas& canvas, const Box& box, Color base, double seed)
        : m_canvas(canvas), m_box(box), m_base(base), m_seed(seed * 1000)
    {
    }

    void hall()
    {
        // A wash covers the whole box, so it has to come before everything else in a scene.
        wash({m_base.darker(0.6), m_base, m_base.darker(0.25)});
        wallpaper(color("gold/6"));
        light(0.5, 0.3, 1.1, 1.2, m_base.lighter(0.3).faded(0.55));
        floor(0.74);
        beams(color("cream/9"));
        bokeh(36, color("gold+25"));
        vignette(0.6);
    }

    void stage()
    {
        wash({m_base.darker(0.7), m_base.darker(0.15), m_base.darker(0.6)});
        // The rays start from the same point as the light below, which hides where they meet.
        drawRays(m_canvas, Box::around(m_box.at(0.5, 0.45), m_box.w * 1.3), m_base.lighter(0.3).faded(0.4), 22);
        light(0.5, 0.45, 0.8, 1.1, m_base.lighter(0.4).faded(0.6));
        bokeh(40, m_base.lighter(0.6));
        vignette(0.55);
    }

    void night()
    {
        wash({m_base.darker(0.7), m_base, m_base.lighter(0.12)});
        light(0.5, 0.95, 1.5, 1.1, color("pink/35"));
        // The stars keep to the upper 70 percent, mostly above the roofs, and each has its own
        // size and brightness.
        for (int star = 0; star < 110; ++star)
            m_canvas.fill(ellipse(spot(chance(), chance() * 0.7, between(0.002, 0.005))),
                          color("white").faded(chance()));
        drawLight(m_canvas, spot(0.82, 0.19, 0.5), color("cream/30"));
        m_canvas.fill(ellipse(spot(0.82, 0.19, 0.12)), paint("d:white>cream-10"));
        // The far skyline is taller, paler and dimly lit. The near one is drawn over its lower
        // part, darker and with brighter windows, which gives depth.
        skyline(0.42, m_base.darker(0.3), 0.25);
        skyline(0.27, m_base.darker(0.7), 0.7);
        vignette(0.45);
    }

    void sea()
    {
        wash({m_base.lighter(0.22), m_base.darker(0.1), m_base.darker(0.55)});
        light(0.45, 0, 1.1, 0.9, color("cyan+60/45"));
        beams(color("white/11"));
        ridge(0.68, 0.09, m_base.darker(0.42).faded(0.6));
        // These weeds are rooted at 0.88, so the ridge drawn next from about 0.8 down hides their
        // feet.
        weeds(16, 0.88, m_base.darker(0.55).faded(0.7));
        ridge(0.8, 0.05, m_base.darker(0.55));
        ridge(0.9, 0.025, color("#7f9a8c"));
        // Rooted just below the box, so the clip cuts off their feet and they seem to grow from
        // beyond the edge.
        weeds(12, 1.02, color("teal-35"));
        plants({"🪸", "🐚", "🪸", "🪨"}, 9, 0.11);
        for (int bubble = 0; bubble < 34; ++bubble) {
            const Shape shape = ellipse(spot(chance(), chance() * 0.85, between(0.008, 0.03)));
            // A bubble is almost clear in the middle and brightest at its rim.
            m_canvas.fill(shape, paint("r:white/0>white/3>white/25"));
        }
        vignette(0.4);
    }

    void wood()
    {
        constexpr int kPlanks = 7;
        for (int index = 0; index < kPlanks; ++index) {
            const Box plank = m_box.part(0, double(index) / kPlanks, 1, 1.0 / kPlanks);
            const Color tone = m_base.darker(chance() * 0.18);
            // An inset of -1 makes the plank a pixel larger on each side, so no gap shows where
            // two planks meet.
            m_canvas.fill(rectangle(plank.inset(-1)), downwards({tone.lighter(0.04), tone, tone.darker(0.15)}));
            for (int line = 0; line < 16; ++line)
                m_canvas.stroke(wave(plank.at(0, chance()).y, plank.h * 0.05), tone.darker(0.5).faded(0.16),
                                between(0.5, 2));
            // A dark joint over the seam, painted after the plank above has already been finished.
            m_canvas.fill(rectangle({plank.x, plank.y - 1, plank.w, 2.5}), m_base.darker(0.75));
        }
        light(0.5, 0.45, 1, 1.1, color("gold/14"));
        vignette(0.65);
    }

    void felt() { drawCloth(m_canvas, rectangle(m_box), m_box, m_base); }

    void sky()
    {
        wash({m_base.darker(0.1), m_base.lighter(0.45), color("cream")});
        light(0.2, 0.15, 0.5, 0.9, color("cream/80"));
        for (int cloud = 0; cloud < 7; ++cloud) {
            const double x = chance(), y = between(0.1, 0.5);
            // A cloud is nine soft lights scattered closely around one point, so their overlaps
            // make it uneven and densest in the middle.
            for (int puff = 0; puff < 9; ++puff)
                light(x + between(-0.08, 0.08), y + between(-0.02, 0.02), 0.14, 0.11, color("white/50"));
        }
        ridge(0.68, 0.08, m_base.lighter(0.15).faded(0.55));
        ridge(0.8, 0.05, color("#6dbb5a"));
        ridge(0.9, 0.03, color("#3f9a3c"));
        vignette(0.2);
    }

    void jungle()
    {
        wash({m_base.lighter(0.3), m_base.darker(0.1), m_base.darker(0.6)});
        light(0.5, 0.1, 0.9, 1.1, color("yellow+40/45"));
        ridge(0.5, 0.1, m_base.darker(0.25).faded(0.6));
        ridge(0.66, 0.07, m_base.darker(0.42));
        beams(color("yellow+60/10"));
        weeds(40, 1, m_base.darker(0.6));
        ridge(0.88, 0.03, m_base.darker(0.62));
        for (double x : {0.04, 0.96})
            drawEmoji(m_canvas, "🌴", spot(x, 0.72, 0.5));
        plants({"🌿", "🌱", "🌿", "🌺"}, 14, 0.12);
        bokeh(16, color("yellow+30"));
        vignette(0.5);
    }

    void palace()
    {
        wash({m_base.darker(0.55), m_base.darker(0.1), m_base.darker(0.4)});
        wallpaper(color("gold/7"));
        light(0.5, 0.4, 0.9, 1.1, color("orange/40"));
        floor(0.8);
        // Both are left edges: the pillars span 0.025 to 0.075 and 0.925 to 0.975, equally far
        // from the sides.
        for (double x : {0.025, 0.925}) {
            const Box pillar = m_box.part(x, 0, 0.05, 0.9);
            m_canvas.fill(rectangle(pillar), paint("h:red-65>red>red-25>red-70"));
            for (double y : {0.12, 0.95})
                m_canvas.fill(rectangle(pillar.part(-0.1, y, 1.2, 0.05), 3),
                              paint("h:gold-50>gold+40>gold-10>gold-60"));
        }
        // The beam starts above and beside the box, so the clip leaves only its lower edge and the
        // trim there, at -0.1 + 0.16 = 0.06 of the height.
        const Shape beam = rectangle(m_box.part(-0.1, -0.1, 1.2, 0.16));
        m_canvas.fill(beam, paint("wine>wine-50"));
        drawTrim(m_canvas, beam, color("gold"), m_box.h * 0.006);
        for (double x : {0.14, 0.86}) {
            drawLight(m_canvas, spot(x, 0.16, 0.42), color("orange+20/55"));
            // With its centre at 0.155 and a size of 0.19, the lantern's box starts at 0.06 and so
            // hangs right from the beam.
            drawEmoji(m_canvas, "🏮", spot(x, 0.155, 0.19));
        }
        vignette(0.5);
    }

private:
    // Each call moves the shared counter by one. Adding or dropping a call anywhere shifts the
    // numbers for everything drawn after it, which changes the look of existing seeds.
    double chance() { return noise(++m_seed); }
    double between(double least, double most) { return std::lerp(least, most, chance()); }
    // The place is a share of width and height, but the size is a share of the height both ways,
    // so round things stay round in a wide box.
    Box spot(double x, double y, double size) const { return Box::around(m_box.at(x, y), size * m_box.h); }
    void wash(std::vector<Color> colors) { m_canvas.fill(rectangle(m_box), downwards(std::move(colors))); }

    void light(double x, double y, double w, double h, Color tone)
    {
        drawLight(m_canvas, Box::around(m_box.at(x, y), w * m_box.w, h * m_box.h), tone);
    }

    void vignette(double strength)
    {
        const Color edge{0, 0, 0, strength};
        // An ellipse through the corners of a box is about 1.42 times its size, so the full
        // darkness falls near the corners. The two clear stops keep the middle untouched.
        m_canvas.fill(rectangle(m_box.scaled(1.42)), outwards({edge.faded(0), edge.faded(0), edge.faded(0.3), edge}));
    }

    void wallpaper(Color ink)
    {
        const char* suits[] = {"spade", "heart", "club", "diamond"};
        const double step = m_box.h / 8;
        // Rows are half a step apart, so 16 of them span the full height of 8 steps, and the row
        // at 0 makes 17.
        for (int row = 0; row <= 16; ++row) {
            // One extra column covers the right edge, since the odd rows are shifted by half a
            // step.
            for (int column = 0; column * step < m_box.w + step; ++column) {
                const Box lozenge =
                    Box::around({m_box.x + (column + row % 2 * 0.5) * step, m_box.y + row * step / 2}, step);
                // The odd rows hold the suits, in the gaps between the outlines of the even rows.
                // Row 1 begins with a spade and row 3 with a heart, so equal suits run along
                // diagonals. A two-pointed star with an inner share of 1 has four equally distant
                // corners and serves as the outline.
                if (row % 2)
                    drawIcon(m_canvas, suits[(row / 2 + column) % 4], lozenge.scaled(0.32), ink);
                else
                    m_canvas.stroke(star(lozenge, 2, 1), ink, 1.2);
            }
        }
    }

    void floor(double horizon)
    {
        const Box ground = m_box.part(0, horizon, 1, 1 - horizon);
        m_canvas.fill(rectangle(ground), downwards({m_base.darker(0.65), m_base.darker(0.3)}));
        // The lines stand 0.05 apart at the horizon and 0.14 at the front, which gives the
        // perspective. Twelve to a side reach 0.6 from the middle, past both edges.
        for (int line = -12; line <= 12; ++line)
            m_canvas.stroke(polyline({ground.at(0.5 + line * 0.05, 0), ground.at(0.5 + line * 0.14, 1)}),
                            color("gold/9"), 1);
        // The gaps widen towards the viewer, 0.12, 0.18 and 0.28, to match that perspective.
        for (double depth : {0.12, 0.3, 0.58})
            m_canvas.stroke(polyline({ground.at(0, depth), ground.at(1, depth)}), color("gold/9"), 1);
        drawLight(m_canvas, ground.part(0.05, 0, 0.9, 1.2), color("gold/22"));
        m_canvas.fill(rectangle({ground.x, ground.y - 1, ground.w, 2}), paint("h:gold/10>gold+30/60>gold/10"));
    }

    void beams(Color tone)
    {
        for (int beam = 0; beam < 7; ++beam) {
            // The feet spread 2.1 times as far from the middle as the tops: a beam starting at 0.2
            // lands at 0.5 - 0.3 * 2.1 = -0.13, outside the box.
            const double top = 0.2 + beam * 0.1 + between(-0.03, 0.03), foot = 0.5 + (top - 0.5) * 2.1;
            const double width = between(0.03, 0.08);
            // Three nested layers add up in the middle of the beam, so its edges look soft.
            for (double share : {1.0, 0.75, 0.5}) {
                const double half = width * share;
                m_canvas.fill(polygon({m_box.at(top - half / 4, 0), m_box.at(top + half / 4, 0),
                                       m_box.at(foot + half, 0.9), m_box.at(foot - half, 0.9)}),
                              downwards({tone.faded(0.5), tone.faded(0)}));
            }
        }
    }

    void bokeh(int count, Color tone)
    {
        for (int index = 0; index < count; ++index) {
            // In the discs below, this tone repeated over four stops keeps the middle flat and
            // leaves the fade to the rim.
            const Color dim = tone.faded(between(0.05, 0.2));
            const double x = chance(), y = chance();
            // Every fourth light is a twinkle, placed in the upper 70 percent; a count of 36 gives
            // 9 of them.
            if (index % 4 == 0)
                drawTwinkle(m_canvas, spot(x, y * 0.7, between(0.02, 0.05)), tone.faded(0.7));
            else
                m_canvas.fill(ellipse(spot(x, y, between(0.015, 0.08))), outwards({dim, dim, dim, dim, dim.faded(0)}));
        }
    }

    /// An uneven line across the whole box.
    Shape wave(double y, double height)
    {
        constexpr int kSteps = 80;
        const double slow = between(5, 9), fast = between(13, 21), phase = chance() * kTurn;
        std::vector<Point> points;
        for (int step = 0; step <= kSteps; ++step) {
            const double x = double(step) / kSteps;
            // The two weights add up to 1, so the line stays within `height` above and below y.
            points.push_back(
                {m_box.at(x, 0).x, y + height * (0.7 * std::sin(x * slow + phase) + 0.3 * std::sin(x * fast))});
        }
        return polyline(points);
    }

    void ridge(double y, double height, Color tone)
    {
        // The wave runs from left to right, so going on to the lower right corner and then the
        // lower left one closes the area below it; the other order would cross itself. The box is
        // copied into the function, which then does not depend on this object.
        const Shape hills = combined(wave(m_box.at(0, y).y, height * m_box.h), [box = m_box](cairo_t* cr) {
            cairo_line_to(cr, box.right(), box.bottom());
            cairo_line_to(cr, box.x, box.bottom());
        });
        m_canvas.fill(hills, downwards({tone, tone.darker(0.35)}));
    }

    void weeds(int clumps, double ground, Color tone)
    {
        for (int clump = 0; clump < clumps; ++clump) {
            const double x = chance();
            for (int blade = 0; blade < 3; ++blade) {
                const double height = between(0.1, 0.26);
                const Box box = m_box.part(x + blade * 0.008, ground - height, 0.03, height);
                // The three blades turn by -13, 0 and 13 around their foot, so they fan out from
                // nearly one spot.
                m_canvas.transformed(box.at(0.5, 1), (blade - 1) * 13, {1, 1}, [&] {
                    m_canvas.fill(svgPath(box, "M35 100C-10 65 75 40 40 0C115 40 35 65 65 100Z"), tone);
                });
            }
        }
    }

    void plants(const Words& glyphs, int count, double size)
    {
        // The glyphs go to an image of their own so that the tint colours them and not the
        // backdrop behind.
        Image row = m_canvas.apart([&](Canvas& canvas) {
            for (int index = 0; index < count; ++index) {
                // Each glyph gets its own slot and a random place within it, so the row is uneven
                // but has no large bunches.
                const double x = (index + chance()) / count;
                // The list is repeated as needed and must not be empty, since the remainder would
                // divide by zero. A glyph listed twice turns up twice as often.
                drawEmoji(canvas, glyphs[index % glyphs.size()], spot(x, 0.955, size * between(0.6, 1.3)));
            }
        });
        row.tint(m_base.darker(0.4).faded(0.38));
        m_canvas.drawUntransformed(row, row.bounds(), 1, CAIRO_OPERATOR_OVER);
    }

    void skyline(double tallest, Color tone, double lit)
    {
        // The minimum of 2 pixels also guarantees that the window loops below move forward in a
        // very low box.
        const double window = std::max(2.0, m_box.h * 0.008);
        // A tower starts at 0.97 of the width of the one before, so they overlap slightly and no
        // sky shows between them.
        for (double x = 0, width = 0; x < 1; x += width * 0.97) {
            width = between(0.03, 0.07);
            const double height = tallest * between(0.35, 1);
            const Box tower = m_box.part(x, 1 - height, width, height);
            m_canvas.fill(rectangle(tower), tone);
            for (double top = tower.y + window * 2; top < tower.bottom(); top += window * 2.6) {
                for (double left = tower.x + window; left < tower.right() - window * 2; left += window * 2) {
                    // About three windows in ten are lit, and `lit` is the upper limit of their
                    // brightness.
                    if (chance() < 0.3)
                        m_canvas.fill(rectangle({left, top, window, window * 1.3}),
                                      color("gold+30").faded(lit * chance()));
                }
            }
        }
    }

    Canvas& m_canvas;
    Box m_box;
    Color m_base;
    // The position in the sequence of random numbers, which grows as the scene is painted.
    double m_seed;
};

struct Kind {
    void (Scenery::*paint)();
    std::string color;
};

const std::map<std::string, Kind> kKinds = {
    {"hall", {&Scenery::hall, "#5a1a5e"}},     {"stage", {&Scenery::stage, "#4326a8"}},
    {"night", {&Scenery::night, "navy"}},      {"sea", {&Scenery::sea, "#0c78b8"}},
    {"wood", {&Scenery::wood, "wood"}},        {"felt", {&Scenery::felt, "felt"}},
    {"sky", {&Scenery::sky, "#3d9be9"}},       {"jungle", {&Scenery::jungle, "#2b8f4a"}},
    {"palace", {&Scenery::palace, "#8c1620"}},
};

void drawScene(Canvas& canvas, const Box& box, const Args& args)
{
    const Kind& kind = args.choose("kind", "hall", kKinds);
    Scenery scenery(canvas, box, args.color("color", kind.color), args.number("seed", 1));
    // Boxes with a side under one pixel are skipped. The clip is needed because many layers
    // deliberately reach beyond the box.
    if (box.side() >= 1)
        canvas.inside(rectangle(box), [&] { (scenery.*kind.paint)(); });
}

const StyleEntry kScene{"scene", "kind color seed", drawScene};

} // namespace
} // namespace art
