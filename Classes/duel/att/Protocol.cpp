/*
 * Translates between the game's structs and wire records of fixed size, with every field at a byte
 * offset written out here. Each `decode` demands the exact size before it reads a field, and
 * returns its result through the reader's `accept`. The machine's figures occur in several records
 * at different places, so `readMachine` takes their offsets. A changed offset or size has to match
 * the other end of the connection.
 */
#include "duel/att/Protocol.h"

namespace att_game {

namespace {

/// Far above any bet; times any gold per credit it is still an amount.
constexpr uint32_t kMostCreditsTaken = 100'000;

// The bonus takes 16 bytes, the gold per credit 4 and the record 12 x 8 = 96. With a record at 24,
// as in the free status, it ends before byte 120.
MachineInfo readMachine(wire::Reader& in, size_t bonusAt, size_t goldPerCreditAt, size_t recordAt)
{
    return {in.array<uint32_t, 4>(bonusAt), in.u32(goldPerCreditAt), in.array<int64_t, 12>(recordAt)};
}

} // namespace

std::optional<CMD_S_AttSendCard> CMD_S_AttSendCard::decode(wire::Reader in)
{
    in.requireSize(10);
    return in.accept(CMD_S_AttSendCard{in.cards<kHandSize>(0), in.cards<kHandSize>(5)});
}

std::optional<CMD_S_AttStatusFree> CMD_S_AttStatusFree::decode(wire::Reader in)
{
    in.requireSize(210);
    return in.accept(CMD_S_AttStatusFree{readMachine(in, 0, 16, 24)});
}

std::optional<CMD_S_AttStatusPlay> CMD_S_AttStatusPlay::decode(wire::Reader in)
{
    in.requireSize(236);
    // Byte 28 tells whether the draw has been made. If so, the first hand is read from bytes 45 to
    // 49 instead of 35 to 39; the replacements are at 40 to 44 in both cases.
    return in.accept(
        CMD_S_AttStatusPlay{.machine = readMachine(in, 0, 20, 50),
                            .bet = in.ranged<uint32_t>(24, 0, kMaxBet),
                            .held = in.array<kHandSize>(29, 1, [&](size_t at) { return in.flag(at); }),
                            .autoRun = in.flag(34),
                            .cards = {in.cards<kHandSize>(in.flag(28) ? 45 : 35), in.cards<kHandSize>(40)}});
}

std::optional<CMD_S_AttStatusLuckTime> CMD_S_AttStatusLuckTime::decode(wire::Reader in)
{
    in.requireSize(259);
    // Bytes 47 to 52 have room for six guessed cards, and the count at 53 says how many of them
    // are used.
    return in.accept(CMD_S_AttStatusLuckTime{.machine = readMachine(in, 0, 20, 73),
                                             .bet = in.ranged<uint32_t>(24, 0, kMaxBet),
                                             .guessed = in.list<Card>(47, in.ranged<uint16_t>(53, 0, kMaxGuesses)),
                                             .luckyCards = in.array<Card, 13>(55),
                                             .finalCards = in.cards<kHandSize>(68)});
}

std::optional<CMD_S_AttGameEnd> CMD_S_AttGameEnd::decode(wire::Reader in)
{
    in.requireSize(157);
    // Here the gold per credit follows the record: 29 + 96 = 125.
    return in.accept(CMD_S_AttGameEnd{duel::readAmount(in, 0), readMachine(in, 12, 125, 29)});
}

std::optional<CMD_S_AttBetScore> CMD_S_AttBetScore::decode(wire::Reader in)
{
    in.requireSize(4);
    return in.accept(CMD_S_AttBetScore{in.ranged<uint32_t>(0, 0, kMostCreditsTaken)});
}

std::optional<CMD_S_AttGuessResult> CMD_S_AttGuessResult::decode(wire::Reader in)
{
    in.requireSize(26);
    const size_t count = in.ranged<uint16_t>(24, 1, kMaxGuesses);
    // Each guess has three flags in a row, and only those of the latest are read: count 1 gives
    // bytes 0 to 2, count 6 gives 15 to 17. The count's range starts at 1 because 0 would wrap the
    // subtraction.
    const size_t last = 3 * (count - 1);
    return in.accept(CMD_S_AttGuessResult{count, {in.flag(last), in.flag(last + 1), in.flag(last + 2)}});
}

std::optional<CMD_S_AttLogCards> CMD_S_AttLogCards::decode(wire::Reader in)
{
    in.requireSize(6);
    return in.accept(CMD_S_AttLogCards{in.array<Card, kHandSize>(0)});
}

std::optional<CMD_S_AttLuckTimeCard> CMD_S_AttLuckTimeCard::decode(wire::Reader in)
{
    in.requireSize(13);
    return in.accept(CMD_S_AttLuckTimeCard{in.cards<13>(0)});
}

wire::Writer CMD_C_AttBet::encode() const
{
    wire::Writer out(4);
    out.u32(0, credits);
    return out;
}

wire::Writer CMD_C_AttHoldCard::encode() const
{
    wire::Writer out(12);
    for (size_t index = 0; index < kHandSize; ++index)
        out.flag(index, held[index]);
    // Byte 5 carries the number of held cards, counted from the flags just written, so the two
    // agree: holding the first and third card gives 2.
    out.u8(5, static_cast<uint8_t>(std::ranges::count(held, true))).bytes(7, cards);
    return out;
}

wire::Writer CMD_C_AttGameEnd::encode() const
{
    wire::Writer out(11);
    out.u16(0, chair).u32(2, bet).bytes(6, finalCards);
    return out;
}

wire::Writer CMD_C_AttGuess::encode() const
{
    wire::Writer out(6);
    // Narrowing loses nothing for a lucky card's index, 0 to 12, and a guess number, 1 to 6.
    out.u16(0, static_cast<uint16_t>(index)).u16(2, static_cast<uint16_t>(number)).flag(4, big).u8(5, card);
    return out;
}

} // namespace att_game
