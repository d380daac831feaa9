/*
 * Shuffles the deck, finds the type of a five-card hand and compares two hands. GetCardType sorts
 * a copy of the cards by rank, which brings the jokers to the front, and HandReader relies on that
 * order to test for types by place. It answers with a type and a list of places, which become the
 * cards as shown. CompareCard builds on GetCardType and turns to the highest card when the types
 * are equal.
 */
#include "betting/brnn/GameLogic.h"

#include "engine/Random.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace brnn_game {
namespace {

constexpr int kTen = 10;
// One above the 10 at which suit cards stop, so sorting by LogicValue puts jokers first.
// HandReader keeps jokers out of its sums, so the 11 does not enter into a bull there.
constexpr int kWildLogicValue = 11;
// Lifts the jokers' card values 1 and 2 to 16 and 17, clear of the king's 13, so they lead a hand
// sorted by rank and equal no suit card.
constexpr int kWildRankBonus = 15;

/// Places in a sorted hand.
using Places = std::vector<size_t>;

// The order lists, for each shown position, the place in the sorted hand; by default the hand is
// shown as sorted.
struct Reading {
    HandType type;
    Places order{0, 1, 2, 3, 4};
};

/// Every ordered choice of `count` different places from `first` on, in counting order.
std::vector<Places> choices(size_t count, size_t first)
{
    // One empty choice, not an empty list: the loop below needs a head to extend.
    if (count == 0)
        return {Places()};
    std::vector<Places> all;
    // Each shorter choice is extended by the places it lacks. For two places from 1 on this gives
    // {1,2}, {1,3}, {1,4}, {2,1} and so on, 4 * 3 = 12 in all, with both orders of a pair.
    for (const Places& head : choices(count - 1, first)) {
        for (size_t place = first; place < kHandSize; ++place) {
            if (std::ranges::count(head, place) == 0)
                all.emplace_back(head).push_back(place);
        }
    }
    return all;
}

Places joined(Places head, const Places& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

Places othersThan(const Places& taken)
{
    Places others{0, 1, 2, 3, 4};
    std::erase_if(others, [&](size_t place) { return std::ranges::count(taken, place) > 0; });
    return others;
}

/// Finds the type of one hand, sorted by rank, and the order in which its cards show that type.
class HandReader {
public:
    explicit HandReader(const Hand& sorted) : m_cards(sorted) {}

    // The order of the tests is the ranking: a stronger type has to be ruled out before a weaker
    // one is tried, as a hand can satisfy several.
    Reading read() const
    {
        if (auto four = fourOfAKind())
            return *four;
        const auto tens =
            std::ranges::count_if(m_cards, [](Card card) { return isWild(card) || cardValue(card) >= kTen; });
        const auto plainTens = std::ranges::count(m_cards, kTen, cardValue);
        // Jokers pass as faces here. K K Q J 10 is FourFace; with a second plain ten the hand goes
        // on to the bull tests and becomes a bull-bull.
        if (tens == kHandSize && plainTens <= 1)
            return {plainTens == 0 ? FiveFace : FourFace};
        // A joker at place 1 means that place 0 holds the other one. The hand is shown with a
        // joker in the bull and a joker in the pair.
        if (isWild(m_cards[1]))
            return {BigJokerBull, {0, 3, 4, 1, 2}};
        return isWild(m_cards[0]) ? withJoker(tens) : withoutJoker(tens);
    }

private:
    bool same(size_t left, size_t right) const
    {
        return CGameLogic::GetCardNewValue(m_cards[left]) == CGameLogic::GetCardNewValue(m_cards[right]);
    }

    int points(const Places& places) const
    {
        int sum = 0;
        for (const size_t place : places)
            sum += CGameLogic::GetCardLogicValue(m_cards[place]);
        return sum % kTen;
    }

    /// The choices whose cards add up to a multiple of ten.
    std::vector<Places> bulls(size_t count, size_t first) const
    {
        std::vector<Places> found = choices(count, first);
        std::erase_if(found, [this](const Places& places) { return points(places) != 0; });
        return found;
    }

    // In a sorted hand equal ends mean that the cards between them are equal too. Jokers fill the
    // gap: big joker, small joker, 9, 9, 4 is shown as 9, 9, big joker, small joker, 4.
    std::optional<Reading> fourOfAKind() const
    {
        if (same(0, 3) || same(1, 4))
            return Reading{FourOfAKind};
        if (isWild(m_cards[1]) && same(2, 3))
            return Reading{FourOfAKind, {2, 3, 0, 1, 4}};
        if (isWild(m_cards[1]) && same(3, 4))
            return Reading{FourOfAKind, {0, 1, 3, 4, 2}};
        if (isWild(m_cards[0]) && same(1, 3))
            return Reading{FourOfAKind, {1, 2, 3, 0, 4}};
        if (isWild(m_cards[0]) && same(2, 4))
            return Reading{FourOfAKind, {2, 3, 4, 0, 1}};
        return std::nullopt;
    }

    // Expects exactly one joker, at place 0, and it is included in tens. Three tens therefore mean
    // two suit cards worth ten at places 1 and 2, which form the pair while the joker completes
    // the bull.
    Reading withJoker(ptrdiff_t tens) const
    {
        const HandType jokerBull = m_cards[0] == kBigWild ? BigJokerBull : SmallJokerBull;
        const auto endingIn = [](const Places& pair) { return joined(othersThan(pair), pair); };
        if (tens >= 3)
            return {jokerBull, {0, 3, 4, 1, 2}};
        if (const auto triples = bulls(3, 1); !triples.empty())
            return {jokerBull, joined(triples.front(), othersThan(triples.front()))};
        // Joker, 8, 6, 4, 1 has no bull of three suit cards, but 6 + 4 = 10 makes the pair, shown
        // as joker, 8, 1, 6, 4. With a suit card worth ten, such a pair would already have formed
        // a triple above.
        if (const auto pairs = bulls(2, 1); tens == 1 && !pairs.empty())
            return {jokerBull, endingIn(pairs.front())};
        // The joker completes a bull with the two cards left over, so the best pair decides.
        // Joker, 9, 6, 3, 2 keeps 6 + 3 for bull nine and is shown as joker, 9, 2, 6, 3.
        const Places best = std::ranges::max(choices(2, 1), {}, [this](const Places& pair) { return points(pair); });
        return {CGameLogic::RetType(points(best)), endingIn(best)};
    }

    Reading withoutJoker(ptrdiff_t tens) const
    {
        if (tens >= 3)
            return withBull({0, 1, 2});
        if (tens == 2 && points({2, 3, 4}) == 0)
            return withBull({2, 3, 4});
        // One ten leads the bull, and two smaller cards complete it. K, Q, 7, 5, 3 leaves Q and 5,
        // which is bull five. The index swap for a single ten sets the order in which those two
        // cards are shown.
        if (const auto pairs = bulls(2, tens); tens > 0 && !pairs.empty()) {
            const Places& pair = shownOf(pairs);
            return withBull({0, pair[tens == 2 ? 0 : 1], pair[tens == 2 ? 1 : 0]});
        }
        const auto triples = bulls(3, 0);
        return triples.empty() ? Reading{NoBull} : withBull(shownOf(triples));
    }

    /// All bulls of a hand leave the same points. A bull-bull shows the first, any other hand the last.
    const Places& shownOf(const std::vector<Places>& found) const
    {
        // Needs at least one bull. The result refers into the list, so the list has to outlive it.
        return points({0, 1, 2, 3, 4}) == 0 ? found.front() : found.back();
    }

    Reading withBull(const Places& bull) const
    {
        const Places pair = othersThan(bull);
        return {CGameLogic::RetType(points(pair)), joined(bull, pair)};
    }

    const Hand m_cards;
};

// The copy is not limited, so callers must have made sure that there are no more than kHandSize
// cards.
Hand sortedByRank(std::span<const Card> cards)
{
    Hand hand{};
    std::ranges::copy(cards, hand.begin());
    CGameLogic::SortCardList(hand, SortKind::NewValue);
    return hand;
}

constexpr std::array<Card, 54> fullDeck()
{
    constexpr int kValues = 13;
    std::array<Card, 54> deck{};
    // The upper four bits take the colour, the lower four the value: card 27 gives 27 / 13 = 2 and
    // 27 % 13 + 1 = 2, so 0x22.
    for (int card = 0; card < 4 * kValues; ++card)
        deck[card] = static_cast<Card>(card / kValues << 4 | (card % kValues + 1));
    deck[52] = kSmallWild;
    deck[53] = kBigWild;
    return deck;
}

} // namespace

const std::array<Card, 54> CGameLogic::m_cbCardListData = fullDeck();

void CGameLogic::RandCardList(std::span<Card> out)
{
    auto deck = m_cbCardListData;
    RandCardListEx(deck);
    // A span longer than the deck is filled for its first 54 cards, and the rest keeps its
    // contents.
    std::copy_n(deck.begin(), std::min(out.size(), deck.size()), out.begin());
}

void CGameLogic::RandCardListEx(std::span<Card> cards)
{
    std::ranges::shuffle(cards, engine::random());
}

int CGameLogic::GetCardLogicValue(Card card)
{
    return isWild(card) ? kWildLogicValue : std::min(cardValue(card), kTen);
}

int CGameLogic::GetCardNewValue(Card card)
{
    return cardValue(card) + (isWild(card) ? kWildRankBonus : 0);
}

// Unlike the sums in HandReader, this counts a joker by its bare card value, 1 or 2.
int CGameLogic::GetCardListPip(std::span<const Card> cards)
{
    int sum = 0;
    for (const Card card : cards)
        sum += std::min(cardValue(card), kTen);
    return sum % kTen;
}

// 17 points leave 7, giving NoBull + 7 = 8, bull seven. A remainder of zero is the best pair, not
// the worst.
HandType CGameLogic::RetType(int points)
{
    const int rest = points % kTen;
    if (rest < 0)
        return NoBull;
    return rest == 0 ? BullBull : HandType(NoBull + rest);
}

void CGameLogic::SortCardList(std::span<Card> cards, SortKind kind)
{
    const auto key = kind == SortKind::Value      ? cardValue
                     : kind == SortKind::NewValue ? GetCardNewValue
                                                  : GetCardLogicValue;
    // Equal keys fall back to the card's own number, whose upper bits are the colour: 0x3D comes
    // before 0x0D.
    std::ranges::sort(cards, std::greater(), [key](Card card) { return std::pair(key(card), card); });
}

HandType CGameLogic::GetCardType(std::span<const Card> cards, Hand* arrangement)
{
    if (cards.size() != kHandSize)
        return NotAHand;
    const Hand sorted = sortedByRank(cards);
    const Reading reading = HandReader(sorted).read();
    // Reads from the sorted copy, so arrangement may be the same storage as cards. It is left
    // untouched when the count is wrong.
    if (arrangement)
        std::ranges::transform(reading.order, arrangement->begin(), [&](size_t place) { return sorted[place]; });
    return reading.type;
}

int CGameLogic::CompareCard(std::span<const Card> first, std::span<const Card> next, int& multiple)
{
    if (first.size() != kHandSize || next.size() != kHandSize)
        return 0;
    const auto strength = [](std::span<const Card> cards) {
        const Card top = sortedByRank(cards).front();
        return std::array<int, 3>{GetCardType(cards), GetCardNewValue(top), cardColor(top)};
    };
    const auto firstStrength = strength(first);
    const auto nextStrength = strength(next);
    // Types are compared first, so the higher type is the winner's. Bull seven is 8 - 1 = 7; no
    // bull is raised from 0 to 1, and types above bull-bull are held at 10. When 0 is returned,
    // multiple is not written.
    multiple = std::clamp(std::max(firstStrength.front(), nextStrength.front()) - NoBull, 1, kTen);
    return nextStrength > firstStrength ? 1 : -1;
}

} // namespace brnn_game
