#pragma once

#include "core/Wire.h"
#include "slots/lhdb/GameLogic.h"

// The gem game's messages and requests.
namespace lhdb_game {

constexpr int kMostLines = 5;
constexpr int kLineValueStep = 10;
constexpr int kHighestLineValue = 200;
constexpr int kBoardLevels = 3;
constexpr int kTreasureLevel = 4;
constexpr int kBricksPerLevel = 15;
constexpr int kAllBricks = kBoardLevels * kBricksPerLevel;
constexpr size_t kExits = 5;
/// No amount is larger, so that sums and differences of two cannot overflow.
constexpr int64_t kMostPoints = 1'000'000'000'000'000'000;

enum class ServerSub : uint16_t { Gem = 101, LevelChange, Indiana, GameOver, BetFail, Storage, WinInfo };

struct Points {
    int64_t total = 0;
    int64_t game = 0;
};

/// The board after a refill. Every cell of the active area, and the preview above it, holds a gem or a drill.
struct CMD_S_Gem {
    /// The corners of the active area, both included.
    Cell first;
    Cell last;
    GemRow preview = kEmptyRow;
    Board board = kEmptyBoard;

    static std::optional<CMD_S_Gem> decode(wire::Reader in);
    /// The board with every cell outside the active area empty: only those inside stand on the table.
    Board activeBoard() const;
};

/// Opens the treasure room.
struct CMD_S_Indiana {
    std::array<int64_t, kExits> prizes{};
    /// From the left. A value that is no exit counts as the last one.
    int32_t exit = 0;

    static std::optional<CMD_S_Indiana> decode(wire::Reader in);
};

struct CMD_S_GameOver {
    bool inTreasureRoom = false;
    Points points;

    static std::optional<CMD_S_GameOver> decode(wire::Reader in);
};

/// Another player's large win. The gem type is the server's word.
struct CMD_S_WinInfo {
    std::string nickName;
    int32_t gemType = 0;
    int32_t count = 0;
    int64_t points = 0;

    static std::optional<CMD_S_WinInfo> decode(wire::Reader in);
};

/// The scene record.
struct CMD_S_Status {
    int32_t cellScore = 0;
    int32_t lineValue = 0;
    int32_t lineCount = 0;
    int32_t bricksBroken = 0;
    int32_t level = 1;
    /// The treasure room has been played.
    bool treasureFlag = false;
    CMD_S_Indiana treasure;
    Points points;
    int64_t storage = 0;
    GemRow preview = kEmptyRow;
    Board board = kEmptyBoard;

    static std::optional<CMD_S_Status> decode(wire::Reader in);
};

std::optional<int32_t> decodeLevel(wire::Reader in);
std::optional<Points> decodeBetFail(wire::Reader in);
std::optional<int64_t> decodeStorage(wire::Reader in);

void sendGameReady();
/// A new turn pays the stake; otherwise the current one goes on.
void sendApplyGem(bool newTurn);
void sendChangeLineCount(int32_t count);
void sendChangeLineValue(int32_t value);
void sendIndiana();
void sendExit(bool keepProgress);

} // namespace lhdb_game
