/*
 * Classifies card sets and picks plays for a hand without keeping any state. `shapeOf` reduces
 * cards to a `Shape`, which `beats` compares, and `build` goes the other way and looks for cards
 * in a hand that fit a wanted shape. `chooseLead` and `chooseAnswer` try shapes in a fixed order
 * and take the first that can be built.
 */
#include "tests/standin/dealers/landlord/Robot.h"

#include <algorithm>
#include <map>
#include <utility>

namespace standin::landlord {
namespace {

constexpr int kAce = 14;
constexpr int kBigJoker = 17;
const Cards kRocket{0x4E, 0x4F};

using Groups = std::map<int, Cards>;

Groups byRank(const Cards& cards)
{
    Groups groups;
    for (const uint8_t card : cards)
        groups[rankOf(card)].push_back(card);
    return groups;
}

/// The hand's cards for a shape, with the lowest attachments and no bomb broken up; empty when it has none.
Cards build(const Cards& hand, const Shape& shape)
{
    Groups groups = byRank(hand);
    Cards set;
    for (int rank = shape.top - shape.length + 1; rank <= shape.top; ++rank) {
        // Taking the group out keeps its cards from being used as attachments too. What a wider
        // group has left over stays in the hand.
        const Cards group = std::exchange(groups[rank], {});
        if (std::ssize(group) < shape.width || (group.size() == 4 && shape.width < 4))
            return {};
        set.insert(set.end(), group.begin(), group.begin() + shape.width);
    }
    // Four of a kind carries two attachments, a run of triples one for each rank. Two triples with
    // 4 extra cards therefore need groups of exactly 4 / 2 = 2, so no triple is split for them.
    const int wings = shape.width == 4 ? 2 : shape.length;
    int missing = shape.extra;
    for (const auto& [rank, group] : groups) {
        if (missing > 0 && std::ssize(group) == shape.extra / wings) {
            set.insert(set.end(), group.begin(), group.end());
            missing -= shape.extra / wings;
        }
    }
    // The final check drops runs that are too short or go past the ace, which the loop above does
    // not notice.
    return missing == 0 && shapeOf(set) ? set : Cards();
}

} // namespace

bool Shape::beats(const Shape& other) const
{
    if (isBomb() != other.isBomb())
        return isBomb();
    return width == other.width && length == other.length && extra == other.extra && top > other.top;
}

int rankOf(uint8_t card)
{
    const int value = card & 0x0F;
    // Low digits 1 and 2 become 14 and 15, and the jokers' 14 and 15 become 16 and 17.
    return value > 13 ? value + 2 : value < 3 ? value + 13 : value;
}

std::optional<Shape> shapeOf(const Cards& cards)
{
    if (std::ranges::is_permutation(cards, kRocket))
        return Shape{.width = 4, .top = kBigJoker};
    std::map<int, std::vector<int>> ranksByWidth;
    for (const auto& [rank, group] : byRank(cards))
        ranksByWidth[static_cast<int>(group.size())].push_back(rank);
    if (ranksByWidth.empty())
        return std::nullopt;

    // The widest groups form the body and all other cards count as carried. For 3 3 3 4 4 4 5 6
    // the width is 3, the ranks are 3 and 4, and 8 - 6 = 2 cards are carried, one for each triple.
    const auto [width, ranks] = *ranksByWidth.rbegin();
    const int length = static_cast<int>(ranks.size());
    const int extra = static_cast<int>(cards.size()) - width * length;
    const int shortestRun = width == 1 ? 5 : width == 2 ? 3 : 2;
    const bool run = width < 4 && length >= shortestRun && ranks.back() <= kAce && ranks.back() - ranks[0] < length;
    const int wings = width == 4 ? 2 : width == 3 ? length : 0;
    const bool carried = extra == 0 || extra == wings || (extra == 2 * wings && std::ssize(ranksByWidth[2]) == wings);
    if ((length > 1 && !run) || !carried)
        return std::nullopt;
    return Shape{width, length, extra, ranks.back()};
}

int appetite(const Cards& hand)
{
    int strength = 0;
    // A two counts 1, the jokers 2 and 3, and four of a kind 4. Both jokers and a two make 6,
    // halved to 3.
    for (const auto& [rank, group] : byRank(hand))
        strength += group.size() == 4 ? 4 : std::max(0, rank - kAce) * static_cast<int>(group.size());
    return std::min(3, strength / 2);
}

Cards chooseLead(const Cards& hand)
{
    if (shapeOf(hand))
        return hand;
    const auto [lowest, group] = *byRank(hand).begin();
    // Starts from the lowest rank and prefers the longest run, then the widest groups. The hand
    // must not be empty.
    for (int length = 12; length > 0; --length)
        for (int width = 3; width > 0; --width)
            for (const int extra : {width == 3 ? length : 0, 0})
                if (const Cards set = build(hand, {width, length, extra, lowest + length - 1}); !set.empty())
                    return set;
    // Reached when the lowest rank is four of a kind, which `build` will not split, so the bomb
    // itself is led.
    return group;
}

Cards chooseAnswer(const Cards& hand, const Shape& turn, bool mayBomb)
{
    const auto lowestAbove = [&](Shape shape) {
        while (++shape.top <= kBigJoker)
            if (const Cards set = build(hand, shape); !set.empty())
                return set;
        return Cards();
    };
    if (const Cards set = lowestAbove(turn); !set.empty() || !mayBomb)
        return set;
    if (const Cards bomb = lowestAbove({.width = 4}); !bomb.empty() && !turn.isBomb())
        return bomb;
    // The rocket needs its own test because `build` looks for groups of one rank.
    return std::ranges::count(hand, kRocket[0]) && std::ranges::count(hand, kRocket[1]) ? kRocket : Cards();
}

} // namespace standin::landlord
