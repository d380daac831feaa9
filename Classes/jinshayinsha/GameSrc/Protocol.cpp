/*
 * Translates between the server's byte records and the game's structs, with each field at a fixed
 * offset. A decoder returns an empty optional for a record it does not accept, and callers then
 * skip the message. Cells are limited to 0 to 27 because `GetAnimal` uses them as an index.
 */
#include "jinshayinsha/GameSrc/Protocol.h"

namespace jsys_game {

using table::betting::kChairs;
using table::betting::readAmount;

namespace {

int readCell(wire::Reader& in, size_t offset)
{
    return in.ranged<int32_t>(offset, 0, kCells - 1);
}

} // namespace

std::optional<CMD_S_GameStart> CMD_S_GameStart::decode(wire::Reader in)
{
    in.requireAtLeast(64);
    return in.accept(CMD_S_GameStart{in.u8(1), in.array<int32_t, kAreas>(4)});
}

std::optional<CMD_S_GameEnd> CMD_S_GameEnd::decode(wire::Reader in)
{
    CMD_S_GameEnd end{.firstCell = readCell(in, 8),
                      .bonus = in.i32(16),
                      .result = readAmount(in, 24) + readAmount(in, 32) + readAmount(in, 40),
                      .prizeMoney = readAmount(in, 48)};
    // The flag counts only after a shark, so a second cell always means that the first is one, as
    // the show expects.
    if (in.flag(4) && isShark(GetAnimal(end.firstCell)))
        end.secondCell = readCell(in, 12);
    return in.accept(end);
}

std::optional<CMD_S_PlayBet> CMD_S_PlayBet::decode(wire::Reader in)
{
    return in.accept(
        CMD_S_PlayBet{in.chair(0, kChairs), in.index<int32_t>(4, kAreas), in.ranged<int32_t>(8, 0, INT32_MAX)});
}

std::optional<CMD_S_BetClear> CMD_S_BetClear::decode(wire::Reader in)
{
    return in.accept(CMD_S_BetClear{in.chair(0, kChairs), Stakes::read(in, 8)});
}

std::optional<CMD_S_StatusPlay> CMD_S_StatusPlay::decode(wire::Reader in)
{
    // The values follow the order of the struct's fields: the totals at 96 come before the
    // player's own stakes at 192. Swapping them would still compile.
    CMD_S_StatusPlay scene{in.u8(0),
                           readAmount(in, 8),
                           in.array<int32_t, kAreas>(48),
                           Stakes::read(in, 96),
                           Stakes::read(in, 192),
                           in.list<int32_t>(292, kHistoryLength)};
    // Entries outside the ring are dropped one by one, so an empty place does not cost the whole
    // record.
    std::erase_if(scene.pastCells, [](int cell) { return cell < 0 || cell >= kCells; });
    return in.accept(std::move(scene));
}

wire::Writer encodeBet(size_t area, int64_t amount)
{
    return wire::Writer(16).i32(0, static_cast<int32_t>(area)).i64(8, amount);
}

wire::Writer encodeLogoBet(size_t logo, int64_t amount)
{
    // Logos count from 1 in the record, so logo 0 is sent as 1 and logo 7 as 8.
    return wire::Writer(16).u8(0, static_cast<uint8_t>(logo + 1)).i64(8, amount);
}

} // namespace jsys_game
