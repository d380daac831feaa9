/*
 * Decodes the records of plays, passes and the round's end, and encodes the own play. Fields sit
 * at fixed byte offsets, and a failed check does not stop the reading: `accept` settles at the end
 * whether a record comes out.
 */
#include "table/landlord/PlayRecords.h"

namespace landlord {

Cards readCards(wire::Reader& in, size_t offset, size_t count)
{
    if (!in.require(count <= kMaxCards))
        return {};
    const Cards cards = in.cards(offset, count);
    // No value occurs more than four times in a hand, so five sevens fail the record.
    for (const Card card : cards)
        in.require(std::ranges::count(cards, cardValue(card), cardValue) <= 4);
    return cards;
}

Cards readHand(wire::Reader& in, size_t offset, size_t count, bool known)
{
    if (known)
        return readCards(in, offset, count);
    return Cards(in.require(count <= kMaxCards) ? count : 0, kNoCard);
}

std::optional<CMD_S_OutCard> CMD_S_OutCard::decode(wire::Reader in)
{
    return in.accept(CMD_S_OutCard{in.chairOrNone(1, kSeats), in.chair(3, kSeats), readCards(in, 5, in.u8(0))});
}

std::optional<CMD_S_PassCard> CMD_S_PassCard::decode(wire::Reader in)
{
    return in.accept(CMD_S_PassCard{in.flag(0), in.chairOrNone(1, kSeats), in.chair(3, kSeats)});
}

std::optional<CMD_S_GameConclude> CMD_S_GameConclude::decode(wire::Reader in, ConclusionLayout layout)
{
    CMD_S_GameConclude record{
        in.array<int64_t, kSeats>(4), in.flag(layout.springFlags), in.flag(layout.springFlags + 1), {}};
    // The card lists follow the counts without gaps: counts of 3, 0 and 5 put the lists at
    // `cursor`, `cursor` + 3 and again `cursor` + 3.
    size_t cursor = layout.cardCounts + kSeats;
    for (size_t chair = 0; chair < kSeats; ++chair) {
        record.leftCards[chair] = readCards(in, cursor, in.u8(layout.cardCounts + chair));
        cursor += record.leftCards[chair].size();
    }
    return in.accept(std::move(record));
}

std::optional<CMD_S_StatusFree> CMD_S_StatusFree::decode(wire::Reader in)
{
    return in.accept(CMD_S_StatusFree{in.i32(0)});
}

wire::Writer CMD_C_OutCards(CardSpan cards)
{
    return wire::Writer(1 + cards.size()).u8(0, static_cast<uint8_t>(cards.size())).bytes(1, cards);
}

} // namespace landlord
