#pragma once

#include <string>
#include <vector>

namespace art {

/// A short mono recording that notes and noises are mixed into. Times are seconds, pitches semitones from middle C.
class Track {
public:
    enum class Voice { Soft, Bell, Pluck, Brass };

    explicit Track(double transposition) : m_transposition(transposition) {}

    void note(double start, double length, double pitch, Voice voice, double level = 1);
    void melody(double step, double length, const std::vector<double>& pitches, Voice voice);
    void slide(double start, double length, double fromPitch, double toPitch, double level = 1);

    /// `brightness` runs from 0 (a rumble) to 1 (a hiss); `attack` is the share of the length that it swells for.
    void noise(double start, double length, double brightness, double level = 1, double attack = 0.02);

    /// Cuts the track at `length` and mixes what rang on into its start, so that it repeats without a seam.
    void loop(double length);

    /// A WAV file whose loudest sample is at `peak` (0 to 1).
    std::string encode(double peak) const;

private:
    template <class Wave>
    void mix(double start, double length, double attack, double level, Wave wave);

    double frequency(double pitch) const;

    double m_transposition;
    std::vector<double> m_samples;
};

} // namespace art
