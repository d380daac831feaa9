/*
 * Turns server messages into records and the player's choices into messages. Decoders read fields
 * at fixed byte offsets and check ranges before the record is accepted, so that later code can use
 * the values as board indices and picture numbers. Senders go through one helper when they carry a
 * single number. The offsets and the order of the message numbers are the wire format and must
 * change together with the server.
 */
#include "slots/lhdb/Protocol.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"

namespace lhdb_game {
namespace {

// Numbered on from 101, so Exit is 105. A new entry in the middle would shift those after it.
enum class ClientSub : uint16_t { ApplyGem = 101, ChangeLineCount, ChangeLineValue, Indiana, Exit };

int64_t readPoints(wire::Reader& in, size_t offset)
{
    return in.ranged<int64_t>(offset, -kMostPoints, kMostPoints);
}

GemRow readRow(wire::Reader& in, size_t offset)
{
    return in.array<int32_t, kBoardSide>(offset);
}

Board readBoard(wire::Reader& in, size_t offset)
{
    return in.array<kBoardSide>(offset, sizeof(GemRow), [&in](size_t at) { return readRow(in, at); });
}

/// Requires a value with a picture in every cell between the corners, and in the preview above them.
void requireDrawable(wire::Reader& in, const CMD_S_Gem& gems, bool mayBeEmpty)
{
    const auto check = [&](int32_t value) {
        // An empty cell passes only where the caller allows it; values that are neither gem, drill
        // nor empty are refused.
        in.require(isGem(value) || value == kDrill || (mayBeEmpty && value == kEmpty));
    };
    // The corners are used as indices, so the caller must have checked their range.
    for (int column = gems.first.column; column <= gems.last.column; ++column) {
        check(gems.preview[column]);
        for (int row = gems.first.row; row <= gems.last.row; ++row)
            check(gems.board[column][row]);
    }
}

void sendNumber(ClientSub sub, int32_t number)
{
    NetworkMgr::getInstance().sendData(Room_Game, sub, wire::Writer(4).i32(0, number));
}

} // namespace

std::optional<CMD_S_Gem> CMD_S_Gem::decode(wire::Reader in)
{
    in.requireSize(240);
    const auto place = [&in](size_t at) { return in.ranged<int32_t>(at, 0, kDrawnSide - 1); };
    // The wire has both columns first and then both rows, while a Cell is a column with its row,
    // hence offsets 0 and 8 for the first corner and 4 and 12 for the last.
    const CMD_S_Gem record{{place(0), place(8)}, {place(4), place(12)}, readRow(in, 16), readBoard(in, 44)};
    // With crossed corners the loops over the area would not run, and the cells would pass
    // unchecked.
    in.require(record.first.column <= record.last.column && record.first.row <= record.last.row);
    requireDrawable(in, record, false);
    return in.accept(record);
}

Board CMD_S_Gem::activeBoard() const
{
    // Cells outside the corners stay empty, so a group cannot grow past the active area and the
    // game logic needs no corners.
    Board active = kEmptyBoard;
    for (int column = first.column; column <= last.column; ++column) {
        for (int row = first.row; row <= last.row; ++row)
            active[column][row] = board[column][row];
    }
    return active;
}

std::optional<CMD_S_Indiana> CMD_S_Indiana::decode(wire::Reader in)
{
    in.requireSize(44);
    return in.accept(CMD_S_Indiana{in.array<int64_t, kExits>(0), in.i32(40)});
}

std::optional<CMD_S_GameOver> CMD_S_GameOver::decode(wire::Reader in)
{
    in.requireSize(17);
    // The game points come before the total on the wire, the other way round from the record.
    return in.accept(CMD_S_GameOver{in.flag(0), {.total = readPoints(in, 9), .game = readPoints(in, 1)}});
}

std::optional<CMD_S_WinInfo> CMD_S_WinInfo::decode(wire::Reader in)
{
    in.requireSize(82);
    // The name takes 66 bytes for 33 characters, two for each, so the numbers start at 66.
    return in.accept(CMD_S_WinInfo{in.text(0, 33), in.i32(66), in.i32(70), in.i64(74)});
}

std::optional<CMD_S_Status> CMD_S_Status::decode(wire::Reader in)
{
    in.requireSize(325);
    // The offsets are not evenly spaced, as bytes 20 to 23 and 77 to 84 are not read. The
    // treasure's number stands before its array here, but after it in CMD_S_Indiana.
    const CMD_S_Status record{
        .cellScore = in.ranged<int32_t>(0, 0, INT32_MAX),
        .lineValue = in.ranged<int32_t>(4, 0, kHighestLineValue),
        .lineCount = in.ranged<int32_t>(8, 0, kMostLines),
        .bricksBroken = in.ranged<int32_t>(12, 0, kAllBricks),
        .level = in.ranged<int32_t>(16, 1, kTreasureLevel),
        .treasureFlag = in.flag(24),
        .treasure = {in.array<int64_t, kExits>(29), in.i32(25)},
        .points = {readPoints(in, 69), readPoints(in, 85)},
        .storage = readPoints(in, 93),
        .preview = readRow(in, 101),
        .board = readBoard(in, 129),
    };
    // The whole drawn square is checked, with gaps allowed, because a table may be joined with
    // some or all gems gone.
    requireDrawable(in, {{0, 0}, {kDrawnSide - 1, kDrawnSide - 1}, record.preview, record.board}, true);
    return in.accept(record);
}

std::optional<int32_t> decodeLevel(wire::Reader in)
{
    in.requireSize(4);
    // The treasure level is a valid value too, so users of the result must cope with a level that
    // has no bricks.
    return in.accept(in.ranged<int32_t>(0, 1, kTreasureLevel));
}

std::optional<Points> decodeBetFail(wire::Reader in)
{
    in.requireSize(16);
    return in.accept(Points{readPoints(in, 0), readPoints(in, 8)});
}

std::optional<int64_t> decodeStorage(wire::Reader in)
{
    in.requireSize(8);
    return in.accept(readPoints(in, 0));
}

void sendGameReady()
{
    const auto& hall = HallDataMgr::getInstance();
    // Goes out under Room_Frame, unlike the game's own messages below. The nine bytes are the
    // user, table, chair and a status of one byte.
    NetworkMgr::getInstance().sendData(
        Room_Frame, FrameSub::Ready,
        wire::Writer(9).u32(0, hall.userId).u16(4, hall.table).u16(6, hall.chair).put(8, UserStatus::Ready));
}

void sendApplyGem(bool newTurn)
{
    sendNumber(ClientSub::ApplyGem, newTurn ? 1 : 0);
}

void sendChangeLineCount(int32_t count)
{
    sendNumber(ClientSub::ChangeLineCount, count);
}

void sendChangeLineValue(int32_t value)
{
    sendNumber(ClientSub::ChangeLineValue, value);
}

void sendIndiana()
{
    // Carries no data; the message number says it all.
    NetworkMgr::getInstance().sendData(Room_Game, ClientSub::Indiana);
}

void sendExit(bool keepProgress)
{
    sendNumber(ClientSub::Exit, keepProgress ? 1 : 0);
}

} // namespace lhdb_game
