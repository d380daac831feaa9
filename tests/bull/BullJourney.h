#pragma once

#include "table/CardHand.h"
#include "tests/support/Journey.h"
#include "tests/support/Look.h"
#include "tests/support/TreeSnapshot.h"

using support::Bytes;
using support::Line;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kFourSeat = 27;
constexpr int kSixSeat = 36;
constexpr int kTwoPlayer = 50;

inline const Bytes kBullFive = Bytes::of({0x01, 0x02, 0x03, 0x04, 0x05});
inline const Bytes kNoBull = Bytes::of({0x11, 0x12, 0x23, 0x24, 0x28});
inline const Bytes kFiveFaces = Bytes::of({0x0B, 0x1B, 0x2C, 0x3D, 0x0D});
inline const Bytes kNoHand(5);
inline constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();

/// A journey to a bull table.
class BullJourney : public support::Journey {
protected:
    /// Sits on chair 1 of a table whose dealer says nothing but the scene record. A player who takes part in the round
    /// of that record has the status "playing".
    void sitAtScriptedTable(int kind, int players, standin::SceneRecord scene = {}, bool playing = false);
    bool isAtTable() const;
    /// The packets that asked to stand up, by their force bytes.
    std::vector<int> leaveRequests();

    table::CardHand& hand(int seat) const;
    std::vector<Card> faceUpCards(int seat) const;
    /// On the part of the card that its neighbours leave free.
    engine::Vec2 cornerOf(Card card) const;
    void tapCard(Card card) { screen.tap(cornerOf(card)); }
    /// With `kBullFive` in the own hand: raises the hint, lowers its cards by hand, and presses the hint again.
    void withdrawHintByHand();
    /// The cells of the glyph strip that a shown node spells.
    std::vector<int> glyphs(const support::Target& where) const;

    void expectNoEffect(const std::vector<std::pair<uint16_t, Bytes>>& gameMessages);
    /// Fails for an amount that reaches past the sides of its box, or off the screen.
    void expectWithin(const support::Target& amount, const support::Target& box) const;
    static Bytes joined(std::initializer_list<Bytes> parts);
};
