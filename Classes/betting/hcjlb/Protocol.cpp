/*
 * Turns the server's bytes into records and a bet into bytes. Each decoder reads its fields at
 * fixed offsets and passes the result through accept, so callers get an optional and must check it
 * before use.
 */
#include "betting/hcjlb/Protocol.h"

namespace hcjlb_game {

using namespace table::betting;
using table::wheel::kLogos;
using table::wheel::kPositions;

namespace {

Banker readBanker(wire::Reader& in, size_t offset)
{
    // Takes 20 bytes: chair, rounds and two amounts of 8 each. In the play record it starts at 169
    // and so ends right before the flag at 189.
    return {in.chairOrNone(offset, kChairs), in.u16(offset + 2), readAmount(in, offset + 4),
            readLimit(in, offset + 12)};
}

int32_t readRatio(wire::Reader& in, size_t offset)
{
    return in.ranged<int32_t>(offset, 0, INT32_MAX);
}

} // namespace

std::optional<CMD_S_GameFree> CMD_S_GameFree::decode(wire::Reader in)
{
    return in.accept(CMD_S_GameFree{in.u8(0)});
}

std::optional<CMD_S_GameStart> CMD_S_GameStart::decode(wire::Reader in)
{
    return in.accept(CMD_S_GameStart{in.chairOrNone(0, kChairs), readLimit(in, 2), readLimit(in, 10), in.u8(18)});
}

std::optional<CMD_S_PlaceJetton> CMD_S_PlaceJetton::decode(wire::Reader in)
{
    // Areas count from 1 on the wire and from 0 in the program: a byte of 3 becomes area 2.
    // encodeBet adds the 1 back.
    const size_t area = in.ranged<uint8_t>(2, 1, kLogos);
    return in.accept(CMD_S_PlaceJetton{in.chair(0, kChairs), area - 1, readStake(in, 3)});
}

std::optional<CMD_S_GameEnd> CMD_S_GameEnd::decode(wire::Reader in)
{
    return in.accept(CMD_S_GameEnd{in.u8(0), in.ranged<uint8_t>(1, 1, kPositions), readAmount(in, 2),
                                   readAmount(in, 10), in.i32(18), readAmount(in, 22)});
}

std::optional<CMD_S_StatusFree> CMD_S_StatusFree::decode(wire::Reader in)
{
    return in.accept(CMD_S_StatusFree{in.u8(0), readBanker(in, 9), readRatio(in, 622)});
}

std::optional<CMD_S_StatusPlay> CMD_S_StatusPlay::decode(wire::Reader in)
{
    return in.accept(CMD_S_StatusPlay{Stakes::read(in, 8), Stakes::read(in, 80), readLimit(in, 144),
                                      readBanker(in, 169), in.flag(189), in.u8(222), in.u8(223), readRatio(in, 800)});
}

std::optional<Chair> decodeApplicant(wire::Reader in)
{
    // An applicant has to be a real chair, so unlike decodeNewBanker this doesn't allow for none.
    return in.accept(in.chair(0, kChairs));
}

std::optional<Chair> decodeNewBanker(wire::Reader in)
{
    return in.accept(in.chairOrNone(0, kChairs));
}

wire::Writer encodeBet(size_t area, int64_t amount)
{
    // Nine bytes: one for the area, eight for the amount.
    return wire::Writer(9).u8(0, static_cast<uint8_t>(area + 1)).i64(1, amount);
}

} // namespace hcjlb_game
