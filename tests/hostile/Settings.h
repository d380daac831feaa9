#pragma once

#include <cstdint>

/// What a run of the hostile suite takes from its environment, each a whole number in the range that its use holds.
/// A mistyped value stops the suite before any case runs, since a seed read wrongly replays another course and a
/// count of no packets fails every case as if the client had.
namespace hostile {

struct Setting {
    const char* name;
    int64_t least;
    int64_t most;
    /// Taken where the variable is not set.
    int64_t fallback;
};

/// Any value of the saboteur's and the journey's generators, 0 among them.
constexpr Setting kSeed{"GAMEHALL_HOSTILE_SEED", 0, UINT32_MAX, 1};
/// Per case. The count of packets sent may pass the setting by most of a burst, and must still fit an int.
constexpr Setting kPackets{"GAMEHALL_HOSTILE_PACKETS", 1, 1'000'000'000, 1000};

/// The value that the text gives the setting, or the fallback for no text. Throws std::invalid_argument with a
/// message naming the variable and the text where that is not a whole number from `least` to `most`.
int64_t readSetting(const Setting& setting, const char* text);

struct Settings {
    uint32_t seed;
    int packets;
};

/// Read from the environment once. A bad value ends the program with a message on stderr; the suite's global
/// environment reads them before the first case.
const Settings& settings();

} // namespace hostile
