/*
 * Declares the message numbers and the decoded records exchanged with the server for this wheel.
 * The decoders fill the records by position, so the order of the fields is part of the contract:
 * swapping two of the same type would compile and mix up their values.
 */
#pragma once

#include "table/betting/wheel/LogoRules.h"

// The luxury-car wheel's records. Amounts are the server's, before the display ratio.
namespace hcjlb_game {

using table::wheel::Banker;
using Stakes = table::wheel::LogoBets::Stakes;

// The numbers go over the wire and are not consecutive, so a new entry needs its value written
// out.
enum class Sub : uint16_t {
    Free = 99,
    Start = 100,
    PlaceJetton = 101,
    End = 102,
    ApplyBanker = 103,
    ChangeBanker = 104,
    Records = 106,
    CancelBanker = 108,
};

enum class Request : uint16_t { PlaceJetton = 11, ApplyBanker = 12, CancelBanker = 13 };

struct CMD_S_GameFree {
    int seconds;

    static std::optional<CMD_S_GameFree> decode(wire::Reader in);
};

struct CMD_S_GameStart {
    Chair banker;
    int64_t bankerGold;
    int64_t limit;
    int seconds;

    static std::optional<CMD_S_GameStart> decode(wire::Reader in);
};

struct CMD_S_PlaceJetton {
    Chair chair;
    /// From 0.
    size_t area;
    int64_t amount;

    static std::optional<CMD_S_PlaceJetton> decode(wire::Reader in);
};

struct CMD_S_GameEnd {
    int seconds;
    // Counts from 1 up to kPositions, unlike the area of a bet.
    int position;
    int64_t bankerResult;
    int64_t bankerScore;
    int bankerRounds;
    // Signed: below zero is a loss. It is added to the own score when free time begins.
    int64_t ownResult;

    static std::optional<CMD_S_GameEnd> decode(wire::Reader in);
};

struct CMD_S_StatusFree {
    int seconds;
    Banker banker;
    int32_t ratio;

    static std::optional<CMD_S_StatusFree> decode(wire::Reader in);
};

struct CMD_S_StatusPlay {
    Stakes totals;
    Stakes own;
    int64_t limit;
    Banker banker;
    bool mayApply;
    int seconds;
    // Used for the log; the phase comes from the status passed beside the record.
    uint8_t status;
    int32_t ratio;

    static std::optional<CMD_S_StatusPlay> decode(wire::Reader in);
};

/// The chair of a player who applies for the bank or withdraws.
std::optional<Chair> decodeApplicant(wire::Reader in);
/// `kNoChair` is the system.
std::optional<Chair> decodeNewBanker(wire::Reader in);

// The area is given from 0 and the amount in the server's units.
wire::Writer encodeBet(size_t area, int64_t amount);

} // namespace hcjlb_game
