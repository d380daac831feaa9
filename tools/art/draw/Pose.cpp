/*
 * Works out how a layer is placed and coloured at one moment of its animation. poseOf() fills a
 * Pose from the plain parameters, applies mirroring and the state, and then runs the named motions
 * in turn on that same Pose. Motions multiply or add to what they find, so they combine with the
 * parameters and with each other; the wiggle and the shine are simply set.
 */
#include "draw/Pose.h"

namespace art {
namespace {

/// One moment of a motion.
struct Moment {
    double time;
    double amount;
    Box box;

    // Back at 0 when the time reaches 1, so a loop joins up without a jump.
    double wave() const { return std::sin(time * kTurn) * amount; }
    /// Rises from nothing to `amount` and falls again.
    double swell() const { return (1 - std::cos(time * kTurn)) / 2 * amount; }
};

void resize(Pose& pose, double factor)
{
    pose.scale = {pose.scale.x * factor, pose.scale.y * factor};
}

/// Moves by shares of the box, and shrinks by `room` so that nothing leaves it.
void sway(Pose& pose, const Moment& at, Point share, double room)
{
    // The cap keeps the scale positive for large amounts: with a room of 0.3 it stops at 0.4.
    resize(pose, 1 - room * std::min(at.amount, 2.0));
    pose.shift.x += share.x * at.box.w;
    pose.shift.y += share.y * at.box.h;
}

void flip(Pose& pose, const Moment& at)
{
    // The width shrinks to the middle of the motion and grows again; the floor keeps a thin edge
    // visible where the cosine passes zero.
    pose.scale.x *= std::max(0.12, std::abs(std::cos(at.time * kTurn / 2)));
    pose.brightness *= 1 - 0.25 * at.swell();
}

void rock(Pose& pose, const Moment& at)
{
    resize(pose, 0.88);
    pose.rotation += 10 * at.wave();
}

void swim(Pose& pose, const Moment& at)
{
    pose.scale.y *= 0.86;
    pose.wiggle = at.box.h * 0.11 * at.amount;
}

void burst(Pose& pose, const Moment& at)
{
    // The root makes it shoot out and then slow down: at time 0.25 the factor is already 0.675,
    // while the opacity is still about 0.94.
    resize(pose, 0.35 + 0.65 * std::sqrt(at.time));
    pose.opacity *= 1 - at.time * at.time;
}

void rise(Pose& pose, const Moment& at)
{
    // For an amount of 1 it travels from 0.15 of the height below its place to 0.15 above it.
    sway(pose, at, {0, (0.15 - 0.3 * at.time) * at.amount}, 0.3);
    pose.opacity *= 1 - at.time * at.time;
}

void die(Pose& pose, const Moment& at)
{
    resize(pose, 0.85 - 0.15 * at.time);
    // Two full swings, starting at the far end of one.
    pose.rotation += 16 * at.amount * std::cos(at.time * kTurn * 2);
    pose.saturation *= 1 - 0.7 * at.time;
    pose.brightness *= 1.3 - 0.4 * at.time;
    pose.opacity *= 1 - 0.5 * at.time;
}

// Looked up by the names in the "anim" parameter. "pop" overshoots: it reaches full size at about
// time 0.52, where the sine peaks, and settles at about 0.96.
const std::map<std::string, void (*)(Pose&, const Moment&)> kMotions = {
    {"none", [](Pose&, const Moment&) {}},
    {"spin", [](Pose& p, const Moment& at) { p.rotation += at.time * at.amount; }},
    {"flip", flip},
    {"pulse", [](Pose& p, const Moment& at) { resize(p, 1 - 0.12 * at.swell()); }},
    {"bob",
     [](Pose& p, const Moment& at) {
         // Doubling the swell and taking off the amount centres the movement, here from 0.05 above
         // to 0.05 below for an amount of 1.
         sway(p, at, {0, 0.05 * (at.swell() * 2 - at.amount)}, 0.1);
     }},
    {"hop",
     [](Pose& p, const Moment& at) {
         sway(p, at, {0, 0.1 * at.amount - 0.2 * at.swell()}, 0.2);
     }},
    {"shake",
     [](Pose& p, const Moment& at) {
         sway(p, at, {0.05 * (at.swell() * 2 - at.amount), 0}, 0.1);
     }},
    {"rock", rock},
    {"swim", swim},
    {"flash", [](Pose& p, const Moment& at) { p.brightness *= 1 + 0.6 * at.swell(); }},
    {"blink", [](Pose& p, const Moment& at) { p.opacity *= 1 - 0.75 * at.swell(); }},
    {"shine", [](Pose& p, const Moment& at) { p.shine = at.time; }},
    {"pop", [](Pose& p, const Moment& at) { resize(p, 0.3 + 0.7 * std::sin(std::min(at.time * 3, 1.9))); }},
    {"grow", [](Pose& p, const Moment& at) { resize(p, 0.2 + 0.8 * at.time); }},
    {"burst", burst},
    {"fade", [](Pose& p, const Moment& at) { p.opacity *= 1 - at.time; }},
    {"fadein", [](Pose& p, const Moment& at) { p.opacity *= std::min(1.0, 0.15 + at.time * 1.3); }},
    {"rise", rise},
    {"die", die},
};

void applyState(Pose& pose, const std::string& state)
{
    if (state == "pressed") {
        resize(pose, 0.96);
        pose.brightness *= 0.86;
    } else if (state == "disabled") {
        // Set outright, so a "saturate" parameter has no effect on a disabled layer.
        pose.saturation = 0;
        pose.brightness *= 0.85;
    }
}

} // namespace

Pose poseOf(const Args& args, const Box& box)
{
    Pose pose{.shift = {args.length("dx", box.w, 0), args.length("dy", box.h, 0)},
              .rotation = args.number("rotate", 0),
              .opacity = args.number("alpha", 1),
              .hue = args.number("hue", 0),
              .saturation = args.number("saturate", 1),
              .brightness = args.number("bright", 1)};
    // A single value is both front and back and so scales both directions alike.
    if (const std::vector<double> scale = args.lengths("scale", 1, 1); !scale.empty())
        pose.scale = {scale.front(), scale.back()};
    const std::string flip = args.option("flip", "none x y xy");
    // "xy" passes both tests and "none" passes neither.
    pose.scale.x *= flip.starts_with('x') ? -1 : 1;
    pose.scale.y *= flip.ends_with('y') ? -1 : 1;
    applyState(pose, args.option("state", "normal pressed disabled"));
    for (const std::string& name : split(args.text("anim", "none"), ',')) {
        // Rotation is in degrees, so a spin makes a full turn unless told otherwise. An amount
        // that is given applies to all the motions named.
        const Moment moment{args.time(), args.number("amount", name == "spin" ? 360 : 1), box};
        Args::entryOf(kMotions, "anim", name)(pose, moment);
    }
    return pose;
}

} // namespace art
