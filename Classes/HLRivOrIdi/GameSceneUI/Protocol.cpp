/*
 * Turns the server's binary records into the structs that the table works with. Each decode reads
 * at fixed byte offsets and hands the result to accept, whose optional the caller has to test. The
 * four status functions let readStatus fill the fields common to all phases, tell it through a
 * StatusLayout where these lie, and then read their phase's own fields. The multiple of a round is
 * worked out here too, from its factors and the doubling answers.
 */
#include "HLRivOrIdi/GameSceneUI/Protocol.h"

namespace hlland_game {
namespace {

using landlord::kBottomCards;
using landlord::kDealtCards;
using landlord::kMaxCards;
using landlord::readCards;
using landlord::readHand;

/// Where the time block at the head of a scene record has the seconds used of each phase.
enum TimeBlock : size_t { CallTime = 0, RodTime = 1, DoubleTime = 2, PlayTime = 5 };

Answer readAnswer(wire::Reader& in, size_t offset)
{
    return in.ranged<Answer>(offset, Answer::None, Answer::No);
}

Answers readAnswers(wire::Reader& in, size_t offset)
{
    return in.array<kSeats>(offset, 1, [&](size_t at) { return readAnswer(in, at); });
}

std::array<bool, kSeats> readFlags(wire::Reader& in, size_t offset)
{
    return in.array<kSeats>(offset, 1, [&](size_t at) { return in.flag(at); });
}

/// The fields that every scene record has, though not in the same place.
struct StatusLayout {
    TimeBlock clock;
    size_t times;
    size_t timesCount;
    size_t shown;
    size_t hands;
    /// Once there is a landlord, the bottom cards and the three hands' counts precede hands of 20 places.
    bool hasBanker;
};

// Takes the reader by reference, so that the caller's later reads and its accept work on the same
// reader.
RestoredGame readStatus(wire::Reader& in, Chair ownChair, StatusLayout layout)
{
    RestoredGame game;
    game.elapsed = in.u8(layout.clock);
    game.baseScore = in.u32(6);
    // Only the first timesCount factors are replaced; the others keep their default of 1. The
    // count must not exceed the seven places of times.
    std::ranges::copy(in.list<uint16_t>(layout.times, layout.timesCount), game.doubleInfo.times.begin());
    // Has to come before the hands, since these flags decide which of them get faces.
    game.shown = readFlags(in, layout.shown);

    // In the doubling record, hands at 40 put the three counts at 37 and the bottom cards at 34.
    const size_t counts = layout.hands - kSeats;
    const size_t places = layout.hasBanker ? kMaxCards : kDealtCards;
    // A hand takes up all its places, however few cards it holds: in the play record chair 2
    // starts at 68 + 2 * 20 = 108, and the record needs 128 bytes.
    in.requireAtLeast(layout.hands + kSeats * places);
    for (Chair chair = 0; chair < kSeats; ++chair) {
        const size_t count = layout.hasBanker ? in.u8(counts + chair) : kDealtCards;
        game.hands[chair] = readHand(in, layout.hands + chair * places, count, chair == ownChair || game.shown[chair]);
    }
    if (layout.hasBanker) {
        game.banker = in.chair(10, kSeats);
        game.bottomCards = readCards(in, counts - kBottomCards, kBottomCards);
    }
    return game;
}

} // namespace

// A landlord plays against both farmers, so their factors are added: if the landlord and one
// farmer have doubled, 2 * (2 + 1) gives 6, and a start factor of 15 makes it 90. A farmer's
// factor is multiplied by the landlord's alone. A chair not below kSeats counts as 1.
uint64_t tagGameDoubleInfo::multiple(Chair ownChair, Chair bankerChair) const
{
    const auto factorOf = [&](Chair chair) { return chair < kSeats && doubled[chair] == Answer::Yes ? 2u : 1u; };
    uint64_t product = factorOf(ownChair);
    if (bankerChair == ownChair && ownChair < kSeats)
        product *= factorOf((ownChair + 1) % kSeats) + factorOf((ownChair + 2) % kSeats);
    else
        product *= factorOf(bankerChair);
    // Dividing first tells whether the product would pass UINT64_MAX; it then stays there instead
    // of wrapping round.
    for (const uint64_t factor : times)
        if (factor > 1)
            product = product > UINT64_MAX / factor ? UINT64_MAX : product * factor;
    return product;
}

std::optional<CMD_S_GameStart> CMD_S_GameStart::decode(wire::Reader in)
{
    return in.accept(CMD_S_GameStart{in.chairOrNone(0, kSeats), in.chairOrNone(2, kSeats), in.u16(4),
                                     readCards(in, 9, kDealtCards)});
}

std::optional<CMD_S_CallBanker> CMD_S_CallBanker::decode(wire::Reader in)
{
    return in.accept(CMD_S_CallBanker{in.chairOrNone(0, kSeats), in.chairOrNone(2, kSeats), readAnswer(in, 4)});
}

std::optional<CMD_S_RodBanker> CMD_S_RodBanker::decode(wire::Reader in)
{
    return in.accept(CMD_S_RodBanker{in.u16(0), in.chairOrNone(2, kSeats), in.chairOrNone(4, kSeats),
                                     in.chairOrNone(6, kSeats), readAnswer(in, 8)});
}

std::optional<CMD_S_BankerInfo> CMD_S_BankerInfo::decode(wire::Reader in)
{
    return in.accept(CMD_S_BankerInfo{in.chair(0, kSeats), in.chairOrNone(2, kSeats), in.u16(4),
                                      readCards(in, 6, kBottomCards), in.u8(9), readFlags(in, 10)});
}

std::optional<CMD_S_DoubleScore> CMD_S_DoubleScore::decode(wire::Reader in)
{
    return in.accept(CMD_S_DoubleScore{in.chair(0, kSeats), readAnswer(in, 2)});
}

// The byte at 6 says how many cards follow from 7 on.
std::optional<CMD_S_ValidCard> CMD_S_ValidCard::decode(wire::Reader in)
{
    return in.accept(CMD_S_ValidCard{in.u16(2), in.chair(4, kSeats), readCards(in, 7, in.u8(6))});
}

std::optional<CMD_S_StartOutCard> CMD_S_StartOutCard::decode(wire::Reader in)
{
    return in.accept(CMD_S_StartOutCard{in.chair(0, kSeats), in.chair(2, kSeats)});
}

std::optional<RestoredGame> CMD_S_StatusCall(wire::Reader in, Chair ownChair)
{
    RestoredGame game = readStatus(
        in, ownChair, {.clock = CallTime, .times = 16, .timesCount = 2, .shown = 20, .hands = 26, .hasBanker = false});
    game.current = in.chairOrNone(14, kSeats);
    game.calls = readAnswers(in, 23);
    return in.accept(std::move(game));
}

std::optional<RestoredGame> CMD_S_StatusRod(wire::Reader in, Chair ownChair)
{
    RestoredGame game = readStatus(
        in, ownChair, {.clock = RodTime, .times = 18, .timesCount = 3, .shown = 24, .hands = 36, .hasBanker = false});
    game.current = in.chairOrNone(16, kSeats);
    game.robs = readAnswers(in, 30);
    return in.accept(std::move(game));
}

// Leaves current at kNoChair, as this phase reads no chair whose turn it is.
std::optional<RestoredGame> CMD_S_StatusDouble(wire::Reader in, Chair ownChair)
{
    RestoredGame game = readStatus(
        in, ownChair, {.clock = DoubleTime, .times = 14, .timesCount = 4, .shown = 22, .hands = 40, .hasBanker = true});
    game.doubleInfo.doubled = readAnswers(in, 31);
    return in.accept(std::move(game));
}

// The trick takes over the elapsed time, so readStatus must have run before it is built.
std::optional<RestoredGame> CMD_S_StatusPlay(wire::Reader in, Chair ownChair)
{
    RestoredGame game = readStatus(
        in, ownChair, {.clock = PlayTime, .times = 14, .timesCount = 6, .shown = 36, .hands = 68, .hasBanker = true});
    game.trick = {in.chair(12, kSeats), in.chairOrNone(39, kSeats), readCards(in, 42, in.u8(41)), game.elapsed};
    return in.accept(std::move(game));
}

} // namespace hlland_game
