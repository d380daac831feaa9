#pragma once

#include "table/landlord/PlayRecords.h"

/// The classic landlord game, in which the players bid one to three points to become the landlord.
namespace ddz_game {

using landlord::Cards;
using landlord::kSeats;

enum class Sub : uint16_t {
    CallScore = 1,
    OutCards = 2,
    Pass = 3,

    StartGame = 100,
    UserCallScore = 101,
    GameBanker = 102,
    UserOutCards = 103,
    UserPass = 104,
    GameOver = 105,
};

enum class GameStatus : uint8_t { Free = 0, Calling = 100, Playing = 101, Ended = 255 };

/// A bid of 1 to 3 points, or `kNoCall`.
using Bid = int;
constexpr Bid kNoCall = 0;
constexpr Bid kHighestBid = 3;

// The records that the variant has too.
using CMD_S_UserOutCards = landlord::CMD_S_OutCard;
using CMD_S_UserPass = landlord::CMD_S_PassCard;
using CMD_S_GameOver = landlord::CMD_S_GameConclude;
using CMD_S_SceneFree = landlord::CMD_S_StatusFree;

constexpr landlord::ConclusionLayout kGameOverLayout{.springFlags = 28, .cardCounts = 35};

struct CMD_S_StartGame {
    Chair firstCaller;
    Chair current;
    Cards hand;

    static std::optional<CMD_S_StartGame> decode(wire::Reader in);
};

struct CMD_S_CallScore {
    /// `kNoChair` after the last bid.
    Chair current;
    Chair caller;
    Bid bid;

    static std::optional<CMD_S_CallScore> decode(wire::Reader in);
};

struct CMD_S_GameBanker {
    Chair banker;
    Chair current;
    Bid bid;
    Cards bottomCards;

    static std::optional<CMD_S_GameBanker> decode(wire::Reader in);
};

struct CMD_S_SceneCallScore {
    int elapsed;
    int32_t baseScore;
    Chair current;
    /// By chair; none for a chair that has not been asked yet.
    std::array<std::optional<Bid>, kSeats> bids;
    Cards hand;

    static std::optional<CMD_S_SceneCallScore> decode(wire::Reader in);
};

struct CMD_S_ScenePlaying {
    int32_t baseScore;
    CMD_S_GameBanker banker;
    landlord::RestoredTrick trick;
    /// By chair; only the own cards have faces.
    std::array<Cards, kSeats> hands;

    static std::optional<CMD_S_ScenePlaying> decode(wire::Reader in, Chair ownChair);
};

wire::Writer CMD_C_CallScore(Bid bid);

} // namespace ddz_game
