/*
 * Decodes the table's binary records, reading fields at fixed offsets after demanding the exact
 * size. A record that breaks a rule gives no value, so callers never see it half filled. Only the
 * cards of an end record are judged apart from the rest.
 */
#include "betting/brhj/Protocol.h"

#include <algorithm>

namespace brhj {
namespace {

using namespace table::betting;

/// Far above any real percentage, and low enough to multiply any amount by.
constexpr int32_t kLargestShare = 1000;

Banker readBanker(wire::Reader& in, size_t chairAt, size_t goldAt)
{
    return {in.chairOrNone(chairAt, kChairs), readAmount(in, goldAt)};
}

int readShare(wire::Reader& in, size_t offset)
{
    // The upper bound keeps the later multiplication of share and gold within 64 bits.
    return in.ranged<int32_t>(offset, 0, kLargestShare);
}

} // namespace

std::optional<CMD_S_GameEnd> CMD_S_GameEnd::decode(wire::Reader in)
{
    in.requireSize(57);
    CMD_S_GameEnd end{in.u8(0), std::nullopt};
    // A second reader over the same bytes takes the blame for bad cards, so that the first can
    // still accept the record and its seconds.
    wire::Reader dealt(in.bytes());
    const auto cards = dealt.cards<8>(1, CGameLogic::isInDeck);
    // Sorting brings duplicates side by side; it is done on a copy, because the dealt order tells
    // whose card each one is.
    std::array<Card, 8> sorted = cards;
    std::ranges::sort(sorted);
    dealt.require(std::ranges::adjacent_find(sorted) == sorted.end());
    if (dealt.ok()) {
        end.hands.emplace();
        // Two cards in a row make a hand: cards 0 and 1 are the banker's, 2 and 3 belong to hand
        // 1.
        for (size_t hand = 0; hand < end.hands->size(); ++hand)
            (*end.hands)[hand] = {cards[2 * hand], cards[2 * hand + 1]};
    }
    return in.accept(end);
}

std::optional<CMD_S_GameStart> CMD_S_GameStart::decode(wire::Reader in)
{
    in.requireSize(28);
    return in.accept(CMD_S_GameStart{readBanker(in, 0, 2), readLimit(in, 10), in.u8(18)});
}

std::optional<SceneRecord> SceneRecord::decode(uint8_t status, wire::Reader in)
{
    switch (Phase{status}) {
    case Phase::Free:
        in.requireSize(279);
        // The last group follows the order of the fields in BetTerms, not that of the bytes: the
        // area cap at 42 comes before the share at 29.
        return in.accept(SceneRecord{Phase::Free,
                                     in.u8(0),
                                     readBanker(in, 9, 21),
                                     {readLimit(in, 1), readLimit(in, 42), readShare(in, 29), in.flag(33)}});
    case Phase::Betting:
    case Phase::Result:
        in.requireSize(432);
        // Both statuses share one layout, and the record's own phase field decides between them;
        // any value but Result is taken as Betting.
        return in.accept(SceneRecord{in.get<Phase>(202) == Phase::Result ? Phase::Result : Phase::Betting,
                                     in.u8(201),
                                     readBanker(in, 144, 156),
                                     {readLimit(in, 112), readLimit(in, 128), readShare(in, 164), in.flag(168)}});
    }
    return std::nullopt;
}

} // namespace brhj
