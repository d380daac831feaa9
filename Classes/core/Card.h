#pragma once

#include <array>
#include <cstdint>

/// A card as the servers send it: the value in the low nibble (ace 1 to king 13), the colour in the high one (0 to 3).
using Card = uint8_t;

/// A place in a hand that is empty or face down.
constexpr Card kNoCard = 0;
constexpr Card kSmallJoker = 0x4E;
constexpr Card kBigJoker = 0x4F;

constexpr int cardValue(Card card)
{
    return card & 0x0F;
}

constexpr int cardColor(Card card)
{
    return card >> 4;
}

constexpr bool isJoker(Card card)
{
    return card == kSmallJoker || card == kBigJoker;
}

/// One of the 52 cards that have a colour.
constexpr bool isSuitCard(Card card)
{
    return cardColor(card) <= 3 && cardValue(card) >= 1 && cardValue(card) <= 13;
}

constexpr bool isCard(Card card)
{
    return isSuitCard(card) || isJoker(card);
}

constexpr bool isCardOrNone(Card card)
{
    return card == kNoCard || isCard(card);
}

/// A hand of up to 20 cards.
struct tagCards {
    std::array<Card, 20> cards{};
    uint8_t count = 0;
};
