/*
 * Reads the server's records at fixed byte offsets and writes the message that opens a hand. Hands
 * pass through readHand, whose blank decides what an empty one means: face-down cards during a
 * round, no cards at its end. The decoders finish their reads before accept turns the result into
 * an optional.
 */
#include "TongBiNiuNiu/GameSceneUI/Protocol.h"

#include "DataMgrSrc/NetworkMgr.h"

namespace tbnn_game {
namespace {

using bull::kHandSize;

/// Five cards that the server keeps to itself.
const bull::Hand kUnknownHand(kHandSize, kNoCard);

/// A hand that starts with 0 reads as `blank`.
bull::Hand readHand(wire::Reader& in, size_t offset, const bull::Hand& blank)
{
    bull::Hand hand = bull::readHand(in, offset, isCard);
    return hand.empty() ? blank : hand;
}

Hands readHands(wire::Reader& in, size_t offset, const bull::Hand& blank)
{
    return in.array<kChairs>(offset, kHandSize, [&](size_t at) { return readHand(in, at, blank); });
}

/// Only the hands of the chairs whose play status is 1.
Hands readPlayedHands(wire::Reader& in, size_t statusOffset, size_t offset)
{
    // Hands of chairs that do not play are skipped below, so the length of the whole block is
    // checked here.
    in.requireAtLeast(offset + kChairs * kHandSize);
    Hands hands;
    for (size_t chair = 0; chair < kChairs; ++chair) {
        if (in.u8(statusOffset + chair) == 1)
            hands[chair] = readHand(in, offset + chair * kHandSize, kUnknownHand);
    }
    return hands;
}

} // namespace

std::optional<CMD_S_GameStart> CMD_S_GameStart::decode(wire::Reader in)
{
    // Six status bytes from 2 on end where the hands begin, at 8.
    return in.accept(CMD_S_GameStart{in.chairOrNone(0, kChairs), readPlayedHands(in, 2, 8)});
}

std::optional<CMD_S_SendCard> CMD_S_SendCard::decode(wire::Reader in)
{
    return in.accept(CMD_S_SendCard{readHands(in, 0, kUnknownHand)});
}

std::optional<CMD_S_GameEnd> CMD_S_GameEnd::decode(wire::Reader in)
{
    // Six scores of 8 bytes from 48 on end at 96, where the hands begin.
    return in.accept(CMD_S_GameEnd{in.array<int64_t, kChairs>(48), readHands(in, 96, {})});
}

std::optional<CMD_S_OpenCard> CMD_S_OpenCard::decode(wire::Reader in)
{
    return in.accept(CMD_S_OpenCard{in.chair(0, kChairs)});
}

std::optional<CMD_S_StatusPlay> CMD_S_StatusPlay::decode(wire::Reader in)
{
    return in.accept(CMD_S_StatusPlay{in.u8(0) == 1, in.chairOrNone(63, kChairs), readPlayedHands(in, 1, 165)});
}

void openCard(bull::Hand cards)
{
    // Arranges the cards in place, so it must run before they are written. The message is the flag
    // and then five cards, 6 bytes.
    const bool hasBull = CGameLogic::GetOxCard(cards);
    NetworkMgr::getInstance().sendData(Room_Game, ClientSub::OxCard,
                                       wire::Writer(1 + kHandSize).flag(0, hasBull).bytes(1, cards));
}

} // namespace tbnn_game
