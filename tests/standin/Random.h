#pragma once

#include <cstdint>
#include <random>
#include <ranges>
#include <vector>

namespace standin {

/// A seeded source that draws the same numbers with every standard library.
class Random {
public:
    explicit Random(uint32_t seed) : m_engine(seed) {}

    /// Both ends included.
    int between(int low, int high)
    {
        return low + static_cast<int>(m_engine() % static_cast<uint32_t>(high - low + 1));
    }
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <std::ranges::random_access_range Values>
    auto pick(const Values& values)
    {
        return values[between(0, static_cast<int>(std::size(values)) - 1)];
    }

    template <std::ranges::random_access_range Values>
    void shuffle(Values& values)
    {
        for (int last = static_cast<int>(std::size(values)) - 1; last > 0; --last)
            std::swap(values[last], values[between(0, last)]);
    }

    /// The 52 card bytes (colour in the high nibble, value 1 to 13 in the low one) and the given jokers, shuffled.
    std::vector<uint8_t> deck(std::vector<uint8_t> jokers = {})
    {
        std::vector<uint8_t> cards = std::move(jokers);
        for (int card = 0; card < 52; ++card)
            cards.push_back(static_cast<uint8_t>(card / 13 << 4 | (card % 13 + 1)));
        shuffle(cards);
        return cards;
    }

private:
    std::mt19937 m_engine;
};

} // namespace standin
