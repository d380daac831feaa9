/*
 * Draws light effects by laying lighter and smaller layers over a base colour. The functions share
 * no state: the two that move work out each frame from the time and the seed in their arguments,
 * and take their irregular places from noise() rather than from a running generator.
 */
#include "draw/Style.h"
#include "recipe/Expression.h"
#include "styles/Finish.h"

namespace art {
namespace {

void drawGlow(Canvas& canvas, const Box& box, const Args& args)
{
    const Color base = args.color("color", "gold");
    drawLight(canvas, box, base);
    drawLight(canvas, box.scaled(0.55), base.lighter(0.75));
}

void drawSunburst(Canvas& canvas, const Box& box, const Args& args)
{
    const Color base = args.color("color", "gold");
    // The limits keep at least one ray and stop a huge count from flooding the canvas.
    drawRays(canvas, box, base.lighter(0.3), std::clamp(args.number("count", 12), 1.0, 200.0));
    drawLight(canvas, box.scaled(0.75), base.lighter(0.5).faded(0.85));
}

void drawRing(Canvas& canvas, const Box& box, const Args& args)
{
    const Color base = args.color("color", "gold");
    const double width = args.length("width", box.side(), box.side() * 0.12);
    // Half of the stroke lies outside its path, so the inset keeps the widest stroke inside the
    // box.
    const Shape circle = ellipse(box.inset(width / 2));
    // The strokes share one centre line, so all six overlap in the middle and only the widest
    // reaches the edge, which gives a soft falloff.
    for (double share : {1.0, 0.85, 0.7, 0.55, 0.42, 0.3})
        canvas.stroke(circle, base.faded(0.22), width * share);
    canvas.stroke(circle, base.lighter(0.75), width * 0.18);
}

void drawBurst(Canvas& canvas, const Box& box, const Args& args)
{
    constexpr int kSpikes = 26;
    constexpr int kSparks = 14;
    const double time = args.time();
    // The spikes and sparks use noise arguments from seed - 13 to seed + 25, so steps of 100 keep
    // whole-numbered seeds from sharing any.
    const double seed = args.number("seed", 1) * 100;
    const Color base = args.color("color", "orange").faded(1 - time * time);
    // The root makes the blast open fast and then slow down: at time 0.25 it already has 0.7 + 0.3
    // * 0.5 = 0.85 of the box.
    const Box blast = box.scaled(0.7 + 0.3 * std::sqrt(time));
    drawLight(canvas, blast, base);
    std::vector<Point> spikes;
    for (int spike = 0; spike < kSpikes; ++spike)
        spikes.push_back(blast.polar(double(spike) / kSpikes,
                                     (spike % 2 ? 0.35 : 0.68) + noise(seed + spike) * (spike % 2 ? 0.12 : 0.3)));
    canvas.fill(polygon(spikes), outwards({base.lighter(1), base.lighter(0.55), base, base.darker(0.15)}));
    drawLight(canvas, blast.scaled(0.6 * (1 - time)), color("white"));
    for (int spark = 0; spark < kSparks; ++spark) {
        const Point at =
            blast.polar((spark + noise(seed - spark)) / kSparks, 0.55 + 0.2 * time + 0.18 * noise(seed + spark + 0.5));
        canvas.fill(ellipse(Box::around(at, 2 + box.side() * 0.012)), base.lighter(0.6));
    }
}

void drawSparkle(Canvas& canvas, const Box& box, const Args& args)
{
    const int count = args.number("count", 7);
    const double seed = args.number("seed", 1) * 100;
    // A lone sparkle may fill the box; several share it at about a third of its side.
    const double largest = box.side() * (count == 1 ? 1 : 0.36);
    const Box field = box.inset(largest / 2);
    for (int index = 0; index < count; ++index) {
        // The size swings between 0.24 and 1 of the largest, each sparkle at its own phase, and is
        // back where it began after time 1.
        const double size = largest * (0.62 + 0.38 * std::cos((args.time() + double(index) / count) * kTurn));
        // Steps of the golden ratio spread the sparkles across without bunching: before the seed's
        // shift they stand at 0, 0.618, 0.236, 0.854.
        const Point at = field.at(std::fmod(index * (std::numbers::phi - 1) + noise(seed), 1), noise(seed + index + 1));
        drawTwinkle(canvas, Box::around(at, size), args.color("color", "white"));
    }
}

const StyleEntry kGlow{"glow", "color", drawGlow};
const StyleEntry kRays{"rays", "color count", drawSunburst};
const StyleEntry kRing{"ring", "color width", drawRing};
const StyleEntry kBurst{"burst", "color seed", drawBurst};
const StyleEntry kSparkle{"sparkle", "color count seed", drawSparkle};

} // namespace
} // namespace art
