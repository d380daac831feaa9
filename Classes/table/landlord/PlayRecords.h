#pragma once

#include "core/Wire.h"
#include "table/landlord/rules/Cards.h"

/// The records of playing and of the round's end, which both games send alike under their own sub commands.
namespace landlord {

/// `count` cards that could lie in one hand; anything else fails the record.
Cards readCards(wire::Reader& in, size_t offset, size_t count);

/// The same when the cards are `known` to this player, else as many faceless cards.
Cards readHand(wire::Reader& in, size_t offset, size_t count, bool known);

struct CMD_S_OutCard {
    /// `kNoChair` after the round's last play.
    Chair current;
    Chair player;
    Cards cards;

    static std::optional<CMD_S_OutCard> decode(wire::Reader in);
};

struct CMD_S_PassCard {
    /// Everybody else has passed, and the current chair leads.
    bool trickOver;
    Chair current;
    Chair player;

    static std::optional<CMD_S_PassCard> decode(wire::Reader in);
};

/// Where a game's conclusion has the fields that follow the scores.
struct ConclusionLayout {
    size_t springFlags;
    size_t cardCounts;
};

/// The round's scores and the cards that were not played, by chair.
struct CMD_S_GameConclude {
    std::array<int64_t, kSeats> scores;
    bool spring;
    bool antiSpring;
    std::array<Cards, kSeats> leftCards;

    static std::optional<CMD_S_GameConclude> decode(wire::Reader in, ConclusionLayout layout);
};

/// The trick that lies on the table of a restored game.
struct RestoredTrick {
    Chair current;
    /// `kNoChair` before the first lead.
    Chair player;
    Cards cards;
    int elapsed;
};

struct CMD_S_StatusFree {
    int32_t baseScore;

    static std::optional<CMD_S_StatusFree> decode(wire::Reader in);
};

/// The own play: the count, then the cards.
wire::Writer CMD_C_OutCards(CardSpan cards);

} // namespace landlord
