#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// The stand-in's own idea of the landlord rules, and how its robots play.
namespace standin::landlord {

using Cards = std::vector<uint8_t>;

/// A set as a run of `length` ranks of `width` cards each, ending at `top`, that carries `extra` further cards.
struct Shape {
    int width = 1;
    int length = 1;
    int extra = 0;
    int top = 0;

    /// The rocket counts as the highest bomb.
    bool isBomb() const { return width == 4 && extra == 0; }
    bool beats(const Shape& other) const;
};

/// 3 to 13, the ace 14, the two 15, the jokers 16 and 17.
int rankOf(uint8_t card);

/// None when the cards are no valid set.
std::optional<Shape> shapeOf(const Cards& cards);

/// How much a hand would like to be the landlord, from 0 to 3.
int appetite(const Cards& hand);

Cards chooseLead(const Cards& hand);

/// The cheapest answer; empty for a pass.
Cards chooseAnswer(const Cards& hand, const Shape& turn, bool mayBomb);

} // namespace standin::landlord
