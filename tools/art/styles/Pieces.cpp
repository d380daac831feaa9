/*
 * Draws game pieces: chips, coins, balls, clocks, dice and cut stones. Each one is fitted into the
 * square of its box, and line widths and details are mostly shares of that size, so a piece keeps
 * its look at different scales. A piece is built up in layers, with shadow or outline first, then
 * the body, its markings and the highlights. Stones are put together from facets, each shaded by
 * drawFacet with an amount of light that is either listed or worked out from its direction.
 */
#include "draw/Style.h"
#include "draw/Text.h"
#include "styles/Finish.h"

namespace art {
namespace {

/// The round body of a piece, over its shadow.
Box liftedDisc(Canvas& canvas, const Box& box)
{
    // The disc is made smaller to leave room for the shadow below it. Callers paint on the
    // returned box, and must call this first because the shadow would darken whatever is already
    // there.
    const Box disc = aboveShadow(box.square());
    canvas.shadow(ellipse(disc), shadowRoom(box) * 1.3);
    return disc;
}

void drawChip(Canvas& canvas, const Box& box, const Args& args)
{
    constexpr int kMarks = 6;
    const Color base = args.color("color", "red");
    // Nearly white chips take dark marks, since light ones would vanish on them.
    const Color mark = color(base.luminance() > 0.78 ? "navy" : "#fffaf0");
    const Box disc = liftedDisc(canvas, box);
    canvas.fill(ellipse(disc), downwards({base.lighter(0.12), base.darker(0.2)}));
    for (int index = 0; index < kMarks; ++index) {
        // A mark covers 0.36 of its sixth of the rim. The first runs from -0.03 to 0.03 of a turn,
        // so it straddles the start. The ring begins at 0.78 of the radius, and the dots between
        // the marks sit at 0.87.
        canvas.fill(sector(disc, (index - 0.18) / kMarks, (index + 0.18) / kMarks, 0.78), mark);
        canvas.fill(ellipse(Box::around(disc.polar((index + 0.5) / kMarks, 0.87), disc.w * 0.045)), mark);
    }
    // A translucent shade over both base and marks makes them look like one lit surface.
    canvas.fill(ellipse(disc), paint("white/20>white/0>black/20"));
    canvas.stroke(ellipse(disc), base.darker(0.6), std::max(1.0, disc.w * 0.015));
    const Box inlay = disc.scaled(0.69);
    canvas.fill(ellipse(inlay), paint("white>cream-6"));
    canvas.stroke(ellipse(inlay), metal(color("gold")), disc.w * 0.035);
    // The text stands on a pale inlay in a shade of the chip's own colour, so a bright base is
    // darkened more to stay readable.
    canvas.fill(lettering(args.text("text"), inlay.part(0.09, 0.26, 0.82, 0.48), {.narrowest = 0.65}).shape,
                base.darker(base.luminance() > 0.6 ? 0.65 : 0.35));
}

void drawCoin(Canvas& canvas, const Box& box, const Args& args)
{
    const Color base = args.color("color", "gold");
    const Box disc = liftedDisc(canvas, box);
    const Box face = disc.scaled(0.78);
    canvas.fill(ellipse(disc), {Paint::Run::Diagonal, {base.lighter(0.9), base.lighter(0.3), base.darker(0.35)}});
    canvas.stroke(ellipse(disc), base.darker(0.5), std::max(0.8, disc.w * 0.025));
    // The rim runs from light to dark and the face from dark to light along the same diagonal,
    // which makes the face look sunk into the coin.
    canvas.fill(ellipse(face), {Paint::Run::Diagonal, {base.darker(0.2), base, base.lighter(0.45)}});
    canvas.stroke(ellipse(face), downwards({base.darker(0.4), base.lighter(0.7)}), disc.w * 0.03);
    // Text takes the place of the star; the steps after this treat either one as a plain shape.
    const Shape emblem =
        args.has("text") ? lettering(args.text("text"), face.scaled(0.66)).shape : star(face.scaled(0.78), 5, 0.48);
    // Stroked before the fill, which covers the inner half and leaves a dark edge around the
    // emblem.
    canvas.stroke(emblem, base.darker(0.38), disc.w * 0.05);
    canvas.fill(emblem, downwards({base.lighter(0.85), base.lighter(0.25)}));
    drawTwinkle(canvas, Box::around(disc.at(0.24, 0.2), disc.w * 0.32), color("white"));
}

void drawBall(Canvas& canvas, const Box& box, const Args& args)
{
    const Color base = args.color("color", "red");
    const Box ball = box.square().inset(1);
    canvas.inside(ellipse(ball), [&] {
        // The highlight is off centre, so the painted square must be larger than the ball to cover
        // its far side: from 0.32 down to the foot is 0.68, which takes at least 1.36 widths.
        canvas.fill(rectangle(Box::around(ball.at(0.38, 0.32), ball.w * 1.5)),
                    outwards({base.lighter(0.45), base, base.darker(0.6)}));
        drawLight(canvas, ball.part(0.2, 0.76, 0.7, 0.4), base.lighter(0.4).faded(0.6));
    });
    canvas.fill(ellipse(ball.part(0.24, 0.07, 0.42, 0.28)), paint("white/80>white/5"));
    drawLabel(canvas, args.text("text"), ball.scaled(0.62), base);
}

void drawClock(Canvas& canvas, const Box& box, const Args& args)
{
    constexpr int kHours = 12;
    const Color base = args.color("color", "gold");
    const Box all = box.square();
    const Box body = all.scaled(0.84);
    // The foot and bell are drawn once as they are and once mirrored, and before the body, so that
    // it hides their inner ends.
    for (double side : {1, -1}) {
        canvas.transformed(all.centre(), 0, {side, 1}, [&] {
            canvas.stroke(svgPath(all, "M30 80L21 93"), base.darker(0.35), all.w * 0.08);
            const Shape bell = svgPath(all, "M6 33C-4 12 16 -5 36 7Z");
            canvas.fill(bell, metal(base));
            canvas.stroke(bell, base.darker(0.6), 1);
        });
    }
    canvas.shadow(ellipse(body), all.w * 0.05);
    drawGlossy(canvas, body, body.w / 2, base);
    const Box face = body.scaled(0.8);
    canvas.fill(ellipse(face), paint(args.text("face", "cream-8>white")));
    canvas.stroke(ellipse(face), base.darker(0.5), std::max(1.0, all.w * 0.018));
    for (int hour = 0; hour < kHours; ++hour) {
        // The ticks are placed in parts of a full turn, so hour 3 lies at 3 / 12 = 0.25.
        const double turns = double(hour) / kHours;
        canvas.stroke(polyline({face.polar(turns, 0.85), face.polar(turns, 0.93)}), base.darker(0.4), all.w * 0.016);
    }
}

void drawDice(Canvas& canvas, const Box& box, const Args& args)
{
    // The spots as places on a 3 x 3 grid.
    static const std::map<std::string, std::vector<int>> kSpots = {
        {"1", {4}},          {"2", {2, 6}},          {"3", {2, 4, 6}},
        {"4", {0, 2, 6, 8}}, {"5", {0, 2, 4, 6, 8}}, {"6", {0, 2, 3, 5, 6, 8}}};
    // This may refer straight into kSpots, which is static and so outlives the call.
    const std::vector<int>& spots = args.choose("value", "1", kSpots);
    const Box die = aboveShadow(box.square());
    const Shape outline = rectangle(die, die.w * 0.2);
    canvas.shadow(outline, shadowRoom(box) * 1.3);
    canvas.fill(outline, paint("#f4f1ea>#b4ada0"));
    canvas.stroke(outline, color("#6d675e"), 1);
    const Box face = die.part(0.04, 0.03, 0.92, 0.88);
    canvas.fill(rectangle(face, die.w * 0.17), paint("d:white>white>#e6e1d6"));
    // One and four are red, as on Chinese dice.
    const Color ink = color(spots.size() == 1 || spots.size() == 4 ? "red" : "navy");
    for (int spot : spots) {
        // Places count from 0 along the rows. Place 5 is column 2 of row 1, which gives (0.75,
        // 0.5). The whole-number division must come before the factor 0.25, or the rows would blur
        // into each other.
        const Point centre = face.at(0.25 + spot % 3 * 0.25, 0.25 + spot / 3 * 0.25);
        canvas.fill(ellipse(Box::around(centre, die.w * (spots.size() == 1 ? 0.36 : 0.185))),
                    downwards({ink.darker(0.4), ink.lighter(0.1)}));
    }
}

void drawFacet(Canvas& canvas, const Shape& facet, Color base, double light)
{
    // The sign of `light` chooses the direction: 0.35 lightens the base by that much and -0.4
    // darkens it by 0.4.
    const Color tone = light > 0 ? base.lighter(light) : base.darker(-light);
    canvas.fill(facet, {Paint::Run::Diagonal, {tone.lighter(0.12), tone.darker(0.08)}});
    // A thin bright line along the edges covers the seams between neighbouring facets.
    canvas.stroke(facet, base.lighter(0.7).faded(0.45), 0.8);
}

void drawBrilliant(Canvas& canvas, const Box& gem, Color base)
{
    // Five facets form the upper part down to height 38, and three below it meet in the point at
    // (50, 96). The light amounts fall off towards the lower right, so light seems to come from
    // the upper left.
    static const std::pair<const char*, double> kFacets[] = {
        {"M22 12L0 38H28Z", 0.35},   {"M22 12H50L28 38Z", 0.7}, {"M50 12L28 38H72Z", 0.3}, {"M50 12H78L72 38Z", 0.5},
        {"M78 12L100 38H72Z", -0.1}, {"M0 38H28L50 96Z", -0.1}, {"M28 38H72L50 96Z", 0.1}, {"M72 38H100L50 96Z", -0.4}};
    canvas.stroke(svgPath(gem, "M22 12H78L100 38L50 96L0 38Z"), base.darker(0.65), std::max(2.0, gem.w * 0.05));
    for (const auto& [path, light] : kFacets)
        drawFacet(canvas, svgPath(gem, path), base, light);
}

void drawCutStone(Canvas& canvas, const Box& gem, Color base, int sides)
{
    constexpr double kTableReach = 0.55;
    constexpr double kLightFrom = -0.1;
    // A square is drawn larger, since its corners lie on the diagonals.
    const Box stone = sides == 4 ? gem.scaled(1.22) : sides == 3 ? gem.scaled(1.12).moved(0, gem.h * 0.13) : gem;
    std::vector<Point> rim, table;
    // When the number of sides divides by 4, the corners are turned by half a step so that flat
    // sides face up, down, left and right. Four sides give 0.125, 0.375, 0.625 and 0.875 of a
    // turn.
    const auto turns = [&](double corner) { return (corner + (sides % 4 ? 0 : 0.5)) / sides; };
    for (int corner = 0; corner < sides; ++corner) {
        rim.push_back(stone.polar(turns(corner), 1));
        table.push_back(stone.polar(turns(corner), kTableReach));
    }
    canvas.stroke(polygon(rim), base.darker(0.65), std::max(2.0, gem.w * 0.05));
    for (int corner = 0; corner < sides; ++corner) {
        const int next = (corner + 1) % sides;
        // The light depends on the direction of the facet's middle. With six sides facet 5 looks
        // towards 5.5 / 6 = 0.917, close to the light at -0.1, and gets nearly 0.45; the opposite
        // facet 2 gets nearly -0.45.
        const double light = 0.45 * std::cos((turns(corner + 0.5) - kLightFrom) * kTurn);
        drawFacet(canvas, polygon({rim[corner], rim[next], table[next], table[corner]}), base, light);
    }
    canvas.fill(polygon(table), {Paint::Run::Diagonal, {base.darker(0.15), base.lighter(0.08), base.lighter(0.5)}});
    canvas.stroke(polygon(table), base.lighter(0.7).faded(0.7), 1);
}

void drawGem(Canvas& canvas, const Box& box, const Args& args)
{
    const Box gem = box.square().scaled(0.92);
    const int sides = args.number("sides", 6);
    // Fewer than three sides cannot form a polygon, so such a value selects the brilliant cut
    // instead.
    if (sides < 3)
        drawBrilliant(canvas, gem, args.color("color", "red"));
    else
        drawCutStone(canvas, gem, args.color("color", "red"), sides);
    drawTwinkle(canvas, Box::around(gem.at(0.33, 0.3), gem.w * 0.4), color("white"));
}

const StyleEntry kChip{"chip", "text color", drawChip};
const StyleEntry kCoin{"coin", "text color", drawCoin};
const StyleEntry kBall{"ball", "text color", drawBall};
const StyleEntry kClock{"clock", "color face", drawClock};
const StyleEntry kDice{"dice", "value", drawDice};
const StyleEntry kGem{"gem", "color sides", drawGem};

} // namespace
} // namespace art
