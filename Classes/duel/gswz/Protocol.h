#pragma once

#include "duel/gswz/GameLogic.h"

// The five-card stud records. Card bytes are taken as they come: the table draws no face for one that is no card.
namespace gswz_game {

using duel::ByChair;
using duel::kChairs;

enum class ServerSub : uint16_t { GameStart = 100, AddScore, GiveUp, SendCard, GameEnd, GetWinner };
enum class ClientSub : uint16_t { GiveUp = 1, AddScore, TableShown };

/// Scene records are told apart by their size alone.
enum class SceneSize : size_t { GameStart = 65, StatusFree = 124, StatusPlay = 270 };

/// The bounds of a stake. All but the cell score are totals of one player's stakes in the game.
struct Limits {
    int64_t cellScore = 0;
    int64_t maxScore = 0;
    int64_t turnMax = 0;
    int64_t turnMin = 0;
};

struct CMD_S_GameStart {
    Limits limits;
    Chair current = kNoChair;
    Card hiddenCard = kNoCard;
    /// `kNoCard` for a chair that is not dealt in.
    ByChair<Card> openCards{};

    static std::optional<CMD_S_GameStart> decode(wire::Reader in);
};

struct CMD_S_StatusPlay {
    Limits limits;
    ByChair<int64_t> roundStakes{};
    ByChair<int64_t> earlierStakes{};
    Chair current = kNoChair;
    ByChair<bool> playing{};
    /// The hidden card first.
    ByChair<std::vector<Card>> cards;

    static std::optional<CMD_S_StatusPlay> decode(wire::Reader in);
};

struct CMD_S_AddScore {
    /// `kNoChair` ends the betting round.
    Chair current = kNoChair;
    Chair chair = 0;
    int64_t total = 0;
    int64_t amount = 0;

    static std::optional<CMD_S_AddScore> decode(wire::Reader in);
};

struct CMD_S_GiveUp {
    Chair chair = 0;
    Chair current = kNoChair;
    int64_t maxScore = 0;
    int64_t turnMax = 0;

    static std::optional<CMD_S_GiveUp> decode(wire::Reader in);
};

struct CMD_S_SendCard {
    Chair current = kNoChair;
    int64_t turnMax = 0;
    /// One card for every chair in each.
    std::vector<ByChair<Card>> rounds;

    static std::optional<CMD_S_SendCard> decode(wire::Reader in);
};

struct CMD_S_GameEnd {
    ByChair<Card> hiddenCards{};
    ByChair<int64_t> scores{};

    static std::optional<CMD_S_GameEnd> decode(wire::Reader in);
};

struct CMD_S_GetWinner {
    Chair winner = 0;

    /// Nothing when no chair is flagged.
    static std::optional<CMD_S_GetWinner> decode(wire::Reader in);
};

} // namespace gswz_game
