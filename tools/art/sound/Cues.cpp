/*
 * Builds the sound of a cue and returns it as a WAV file. `synthesize` picks a function from
 * `kCues` by name, lets it mix notes, slides and noise into a fresh track, and encodes the result.
 * Times are in seconds and pitches in semitones from middle C. Encoding scales the loudest sample
 * to a fixed peak, so the levels within a cue only balance its parts against each other.
 */
#include "sound/Cues.h"

#include "draw/Args.h"
#include "recipe/Expression.h"
#include "sound/Track.h"

namespace art {
namespace {

using enum Track::Voice;

constexpr double kCuePeak = 0.5;
constexpr double kMusicPeak = 0.28;
// Marks a step without a note. It is compared but never played, and must stay outside the pitches
// in use.
constexpr double kRest = -99;

/// A pentatonic tune of eighth notes over one broken chord a bar.
void playTune(Track& track, double eighth, const std::vector<double>& tune, const std::vector<double>& roots)
{
    constexpr size_t kBar = 8;
    constexpr double kBrokenChord[] = {0, 7, 12, 7};
    // `roots` needs one entry for each eight steps begun, so 32 steps take four. Step 10 lies in
    // bar 1 and plays the second chord tone, the root plus 7.
    for (size_t step = 0; step < tune.size(); ++step) {
        if (tune[step] != kRest)
            track.note(step * eighth, eighth * 5, tune[step], Pluck, 0.7);
        if (step % 2 == 0)
            track.note(step * eighth, eighth * 6, roots[step / kBar] + kBrokenChord[step / 2 % 4], Soft, 0.5);
    }
    // Notes last five or six steps and ring past the end; `loop` folds these tails onto the start
    // so that the repeat has no gap. It must come after the last sound.
    track.loop(tune.size() * eighth);
}

void calmMusic(Track& track)
{
    playTune(track, 0.34, {16, kRest, 19, 21, 19, kRest, 16, 14, 12, kRest, 14, 16, 9, kRest, kRest, kRest,
                           12, kRest, 9,  12, 14, kRest, 16, 19, 14, kRest, 16, 14, 7, kRest, 9,     14},
             {-12, -15, -19, -17});
}

void livelyMusic(Track& track)
{
    constexpr double kEighth = 0.21;
    const std::vector<double> tune = {9,  12, 14, 16, kRest, 16, 14, 12, 14, kRest, 19, 16, 14, kRest, 12, 14,
                                      16, 19, 21, 19, kRest, 16, 19, 16, 14, 16,    14, 12, 9,  kRest, 7,  kRest};
    // The ticks fall on the odd steps, between the chord tones. They must be mixed before
    // `playTune`, which closes the loop.
    for (size_t step = 1; step < tune.size(); step += 2)
        track.noise(step * kEighth, 0.05, 0.9, 0.15);
    playTune(track, kEighth, tune, {-15, -17, -12, -15});
}

void chip(Track& track)
{
    track.note(0, 0.05, 38, Bell);
    track.note(0.05, 0.07, 41, Bell, 0.7);
    track.noise(0, 0.02, 1, 0.5);
}

void coins(Track& track)
{
    // The shift of up to 0.03 s is shorter than the step of 0.055 s, so the coins keep their
    // order. Adding 20 to the seed gives the pitches, from 29 to 39, seeds of their own. The seeds
    // are fixed, so each run gives the same sound.
    for (int coin = 0; coin < 12; ++coin)
        track.note(coin * 0.055 + noise(coin) * 0.03, 0.2, 29 + noise(coin + 20) * 10, Bell);
}

void dice(Track& track)
{
    for (int knock = 0; knock < 8; ++knock) {
        // Kept in a variable because the noise and the tone of one knock must start together.
        const double start = knock * 0.07 + noise(knock) * 0.04;
        track.noise(start, 0.025, 0.7);
        track.note(start, 0.03, 22 + noise(knock + 9) * 8, Bell, 0.6);
    }
}

/// A falling tone under a burst of noise: shots, knocks and explosions.
void thump(Track& track, double length, double fromPitch, double toPitch, double brightness)
{
    // Lowering the pitch and the brightness and adding length turns a short shot into a long
    // explosion.
    track.slide(0, length, fromPitch, toPitch);
    track.noise(0, length, brightness, 0.6);
}

// Each function gets an empty track. `silence` mixes noise at level 0, which still gives the file
// its 0.05 s of samples.
const std::map<std::string, void (*)(Track&)> kCues = {
    {"click", [](Track& t) { t.slide(0, 0.06, 22, 14); }},
    {"deal", [](Track& t) { t.noise(0, 0.11, 0.7, 1, 0.4); }},
    {"flip", [](Track& t) { t.noise(0, 0.06, 0.5, 1, 0.7); }},
    {"chip", chip},
    {"coin",
     [](Track& t) {
         t.melody(0.07, 0.16, {23, 28}, Bell);
     }},
    {"coins", coins},
    {"win",
     [](Track& t) {
         t.melody(0.1, 0.35, {12, 16, 19, 24}, Pluck);
     }},
    {"bigwin",
     [](Track& t) {
         t.melody(0.11, 0.45, {7, 12, 16, 19, 16, 19, 24, 19, 24, 28}, Brass);
     }},
    {"lose",
     [](Track& t) {
         t.melody(0.19, 0.35, {7, 5, 3, 0}, Soft);
     }},
    {"alert",
     [](Track& t) {
         // The notes last 0.12 s at a step of 0.15 s, and the gap keeps two equal pitches apart.
         t.melody(0.15, 0.12, {21, 21}, Brass);
     }},
    {"tick", [](Track& t) { t.note(0, 0.05, 26, Bell); }},
    {"notify",
     [](Track& t) {
         t.melody(0.09, 0.15, {12, 19}, Soft);
     }},
    {"start",
     [](Track& t) {
         t.melody(0.11, 0.25, {7, 12, 19}, Brass);
     }},
    {"pass",
     [](Track& t) {
         t.melody(0.09, 0.12, {7, 2}, Soft);
     }},
    {"shot", [](Track& t) { thump(t, 0.14, 22, -10, 0.4); }},
    {"hit", [](Track& t) { thump(t, 0.1, 2, -14, 0.25); }},
    {"boom", [](Track& t) { thump(t, 0.8, -14, -34, 0.05); }},
    {"spin",
     [](Track& t) {
         t.melody(0.06, 0.06, {12, 16, 19, 14, 17, 21, 16, 19, 24, 17, 21, 26}, Pluck);
     }},
    {"stop", [](Track& t) { thump(t, 0.12, -3, -12, 0.1); }},
    {"dice", dice},
    {"whoosh", [](Track& t) { t.noise(0, 0.5, 0.2, 1, 0.6); }},
    {"splash", [](Track& t) { t.noise(0, 0.7, 0.4, 1, 0.1); }},
    {"pop", [](Track& t) { t.slide(0, 0.09, 5, 26); }},
    {"silence", [](Track& t) { t.noise(0, 0.05, 1, 0); }},
    {"music", calmMusic},
    {"music2", livelyMusic},
};

} // namespace

std::string synthesize(const Values& values)
{
    const Args args(values);
    // The pitch transposes the whole track and also shifts the brightness of its noise.
    Track track(args.number("pitch", 0));
    args.choose("cue", "", kCues)(track);
    // The prefix covers both `music` and `music2`. `encode` limits the peak to 1, so a volume
    // above 2 makes a cue no louder.
    return track.encode(args.number("volume", 1) * (args.text("cue").starts_with("music") ? kMusicPeak : kCuePeak));
}

} // namespace art
