#pragma once

#include "betting/brhj/TableState.h"

// The records of pai gow, of which the table reads little. Each has exactly one size.
namespace brhj {

using table::betting::Phase;

enum class ServerSub : uint16_t { Free = 99, Start = 100, AddGold = 101, End = 102 };

/// A record of which only the first byte, the seconds left, is read.
template <size_t Size>
struct TimedRecord {
    int seconds;

    static std::optional<TimedRecord> decode(wire::Reader in)
    {
        in.requireSize(Size);
        return in.accept(TimedRecord{in.u8(0)});
    }
};

using CMD_S_GameFree = TimedRecord<23>;

/// The end of the betting time, with the cards that the server has dealt for the game.
struct CMD_S_GameEnd {
    int seconds;
    /// The banker's first. None when the bytes are not eight distinct cards of the deck: the phase still changes.
    std::optional<std::array<Hand, 4>> hands;

    static std::optional<CMD_S_GameEnd> decode(wire::Reader in);
};
constexpr size_t kAddGoldSize = 13;

struct CMD_S_GameStart {
    Banker banker;
    int64_t personalCap;
    int seconds;

    static std::optional<CMD_S_GameStart> decode(wire::Reader in);
};

/// Either scene record.
struct SceneRecord {
    Phase phase;
    int seconds;
    Banker banker;
    BetTerms terms;

    static std::optional<SceneRecord> decode(uint8_t status, wire::Reader in);
};

} // namespace brhj
