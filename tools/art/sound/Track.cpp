/*
 * Mixes sounds into one buffer of samples and encodes it as a mono WAV file of 16 bits. Notes,
 * slides and noise each supply a wave function to `mix`, which grows the buffer, shapes the volume
 * and adds the samples to what is there. `melody` is a row of notes. `loop` and `encode` work on
 * the finished mix, so they come after the sounds.
 */
#include "sound/Track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace art {
namespace {

constexpr int kRate = 16000;
constexpr double kTurn = 2 * std::numbers::pi;
// The frequency of pitch 0 in hertz; pitch 9 gives about 440.
constexpr double kMiddleC = 261.63;

struct Partial {
    // Multiple of the base frequency.
    double ratio;
    double level;
};

/// By voice.
constexpr std::array<std::array<Partial, 4>, 4> kPartials = {{
    {{{1, 1}, {2, 0.18}, {3, 0.04}, {4, 0}}},
    {{{1, 1}, {2, 0.3}, {2.76, 0.25}, {5.4, 0.08}}},
    {{{1, 1}, {2, 0.5}, {3, 0.28}, {4, 0.12}}},
    {{{1, 1}, {2, 0.7}, {3, 0.55}, {5, 0.25}}},
}};

void appendLittleEndian(std::string& bytes, uint32_t value, int size)
{
    // Writes the lowest byte first: 16000 in four bytes is 80 3E 00 00.
    for (int index = 0; index < size; ++index)
        bytes += char(value >> (8 * index));
}

} // namespace

// Calls `wave` once per sample in rising order, with the seconds since the start and the progress
// from 0 to below 1. `slide` and `noise` carry state from call to call and depend on this.
// `attack` is a fraction of the length.
template <class Wave>
void Track::mix(double start, double length, double attack, double level, Wave wave)
{
    const size_t first = start * kRate;
    const size_t count = length * kRate;
    // Only ever grows the buffer, so a short sound does not cut off a longer one.
    m_samples.resize(std::max(m_samples.size(), first + count));
    for (size_t index = 0; index < count; ++index) {
        const double progress = double(index) / count;
        // Rises evenly during the attack and falls towards 0 at the end, which avoids a click;
        // halfway through about 0.18 is left.
        const double envelope = std::min(1.0, progress / attack) * std::pow(1 - progress, 2.5);
        m_samples[first + index] += level * envelope * wave(double(index) / kRate, progress);
    }
}

double Track::frequency(double pitch) const
{
    return kMiddleC * std::exp2((pitch + m_transposition) / 12);
}

void Track::note(double start, double length, double pitch, Voice voice, double level)
{
    constexpr double kAttackTime = 0.004;
    const double base = frequency(pitch);
    // The attack lasts 4 ms whatever the length, so it is converted into a fraction here.
    mix(start, length, kAttackTime / length, level, [&](double time, double progress) {
        double sample = 0;
        // The number of the voice selects the row, so the table must follow the order of the enum.
        for (const auto& [ratio, strength] : kPartials[size_t(voice)]) {
            // Partials from half the sample rate up would fold back as false tones. At pitch 41,
            // about 2794 Hz, the bell's 2.76 stays at 7711 Hz and its 5.4 is left out. Higher
            // partials also fade faster.
            if (base * ratio < kRate / 2)
                sample += strength * std::exp(-progress * (ratio - 1)) * std::sin(kTurn * base * ratio * time);
        }
        return sample;
    });
}

void Track::melody(double step, double length, const std::vector<double>& pitches, Voice voice)
{
    // The last note lasts twice as long.
    for (size_t index = 0; index < pitches.size(); ++index)
        note(index * step, index + 1 == pitches.size() ? length * 2 : length, pitches[index], voice);
}

void Track::slide(double start, double length, double fromPitch, double toPitch, double level)
{
    double phase = 0;
    mix(start, length, 0.03, level, [&](double, double progress) {
        // Adds up the phase sample by sample because the frequency changes; multiplying the
        // current frequency by the time would bend the pitch wrongly.
        phase += kTurn * frequency(std::lerp(fromPitch, toPitch, progress)) / kRate;
        return std::sin(phase);
    });
}

void Track::noise(double start, double length, double brightness, double level, double attack)
{
    // The seed comes from the length of the track so far, so the same calls in the same order give
    // the same noise, and reordering them can change it.
    std::minstd_rand random(m_samples.size() + 1);
    // The share of the way that each sample moves towards the next random value. At 1 the noise
    // stays raw, and small values leave a dull rumble. An octave up doubles it, within the limits.
    const double follow = std::clamp(brightness * std::exp2(m_transposition / 12), 0.01, 1.0);
    double smoothed = 0;
    // Smoothing makes noise quieter, and dividing by the root makes up for much of that: a share
    // of 0.05 is raised about 4.5 times.
    mix(start, length, attack, level / std::sqrt(follow),
        [&](double, double) { return smoothed += follow * (2.0 * random() / random.max() - 1 - smoothed); });
}

// `length` must cover at least one sample, since positions are taken modulo their count. A tail
// longer than the loop wraps around more than once.
void Track::loop(double length)
{
    const size_t count = length * kRate;
    for (size_t index = count; index < m_samples.size(); ++index)
        m_samples[index % count] += m_samples[index];
    m_samples.resize(count);
}

std::string Track::encode(double peak) const
{
    constexpr int kSampleBytes = 2;
    constexpr int kHeaderRest = 36;
    // Keeps the division below valid for a silent track.
    double loudest = 1e-9;
    for (double sample : m_samples)
        loudest = std::max(loudest, std::abs(sample));

    const uint32_t dataSize = m_samples.size() * kSampleBytes;
    std::string bytes = "RIFF";
    // The size leaves out the first 8 bytes: 800 samples are 1600 bytes of data, and 1636 is
    // written.
    appendLittleEndian(bytes, kHeaderRest + dataSize, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4); // size of the format chunk
    appendLittleEndian(bytes, 1, 2);  // PCM
    appendLittleEndian(bytes, 1, 2);  // channels
    appendLittleEndian(bytes, kRate, 4);
    // Bytes per second, then bytes per sample, then bits per sample.
    appendLittleEndian(bytes, kRate * kSampleBytes, 4);
    appendLittleEndian(bytes, kSampleBytes, 2);
    appendLittleEndian(bytes, kSampleBytes * 8, 2);
    bytes += "data";
    appendLittleEndian(bytes, dataSize, 4);
    // Limiting the peak to 1 keeps the values within 16 bits. A negative one wraps around in the
    // unsigned parameter, and its low two bytes are the two's complement that the format expects.
    for (double sample : m_samples)
        appendLittleEndian(bytes, std::lround(sample / loudest * std::clamp(peak, 0.0, 1.0) * INT16_MAX), kSampleBytes);
    return bytes;
}

} // namespace art
