#pragma once

#include "duel/zjh/GameLogic.h"

// The golden-flower records. Card bytes are taken as they come: the table draws no face for one that is no card.
namespace zjh_game {

using duel::ByChair;
using duel::kChairs;

enum class ServerSub : uint16_t {
    GameStart = 100,
    AddScore,
    GiveUp,
    SendCard,
    GameEnd,
    CompareCard,
    LookCard,
    PlayerExit
};
enum class ClientSub : uint16_t { AddScore = 1, GiveUp, CompareCard, LookCard };
enum class GameStatus : uint8_t { Free = 0, Playing = 100, Ending = 101 };

struct CMD_S_GameStart {
    /// The most that the cell score times the current times may be.
    int64_t maxStake = 0;
    int64_t lCellScore = 0;
    int64_t currentTimes = 0;
    /// The most that one player may put in during a game.
    int64_t scoreLimit = 0;
    Chair banker = kNoChair;
    Chair current = kNoChair;
    ByChair<bool> playing{};

    static std::optional<CMD_S_GameStart> decode(wire::Reader in);
};

struct CMD_S_StatusPlay {
    CMD_S_GameStart game;
    ByChair<bool> looked{};
    ByChair<int64_t> bets{};

    static std::optional<CMD_S_StatusPlay> decode(wire::Reader in);
};

struct CMD_S_AddScore {
    Chair current = kNoChair;
    Chair chair = 0;
    int64_t amount = 0;
    int64_t currentTimes = 0;

    static std::optional<CMD_S_AddScore> decode(wire::Reader in);
};

struct CMD_S_GiveUp {
    Chair chair = 0;

    static std::optional<CMD_S_GiveUp> decode(wire::Reader in) { return in.accept(CMD_S_GiveUp{in.chair(0, kChairs)}); }
};

using CMD_S_PlayerExit = CMD_S_GiveUp;

struct CMD_S_GameEnd {
    ByChair<int64_t> scores{};
    ByChair<Hand> cards{};
    /// Whom each chair has compared with.
    ByChair<std::array<Chair, kChairs - 1>> compared{};

    static std::optional<CMD_S_GameEnd> decode(wire::Reader in);
};

struct CMD_S_CompareCard {
    Chair current = kNoChair;
    std::array<Chair, 2> chairs{};
    Chair loser = 0;

    static std::optional<CMD_S_CompareCard> decode(wire::Reader in);
};

struct CMD_S_LookCard {
    Chair chair = 0;
    Hand cards{};

    static std::optional<CMD_S_LookCard> decode(wire::Reader in);
};

} // namespace zjh_game
