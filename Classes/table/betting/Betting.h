#pragma once

#include "core/Wire.h"

#include <numeric>

/// What the banker betting games have in common. Nothing in this header draws or sends.
namespace table::betting {

/// The chairs of a shared table.
constexpr size_t kChairs = 100;

/// The values are those of the game status byte.
enum class Phase : uint8_t { Free = 0, Betting = 100, Result = 101 };

/// No purse is this large, and a thousand such amounts still fit 64 bits.
constexpr int64_t kLargestAmount = 1'000'000'000'000'000;

constexpr int64_t bounded(int64_t amount)
{
    return std::clamp(amount, -kLargestAmount, kLargestAmount);
}

/// A win or a loss.
inline int64_t readAmount(wire::Reader& in, size_t offset)
{
    return in.ranged<int64_t>(offset, -kLargestAmount, kLargestAmount);
}

/// A bet.
inline int64_t readStake(wire::Reader& in, size_t offset)
{
    return in.ranged<int64_t>(offset, 0, kLargestAmount);
}

/// A limit, which a server may set as high as it likes.
inline int64_t readLimit(wire::Reader& in, size_t offset)
{
    return bounded(in.i64(offset));
}

/// What lies on each of a table's areas, counted from 0. No area holds less than nothing or more than
/// `kLargestAmount`.
template <size_t Areas>
class Stakes {
public:
    using Amounts = std::array<int64_t, Areas>;

    /// `Areas` bets in a row.
    static Stakes read(wire::Reader& in, size_t offset)
    {
        Stakes stakes;
        stakes.m_amounts = in.array<Areas>(offset, sizeof(int64_t), [&](size_t at) { return readStake(in, at); });
        return stakes;
    }

    int64_t operator[](size_t area) const { return m_amounts[area]; }
    const Amounts& amounts() const { return m_amounts; }
    int64_t total() const { return std::accumulate(m_amounts.begin(), m_amounts.end(), int64_t{0}); }
    bool any() const { return total() > 0; }

    /// A negative amount takes back.
    void add(size_t area, int64_t amount)
    {
        m_amounts[area] = std::clamp<int64_t>(m_amounts[area] + bounded(amount), 0, kLargestAmount);
    }
    void add(const Amounts& amounts)
    {
        for (size_t area = 0; area < Areas; ++area)
            add(area, amounts[area]);
    }
    void clear() { m_amounts = {}; }

private:
    Amounts m_amounts{};
};

/// The applicants for the bank in order of arrival, each chair once.
class BankerQueue {
public:
    void addBankwaituser(Chair chair)
    {
        removewaituser(chair);
        m_chairs.push_back(chair);
    }
    void removewaituser(Chair chair) { std::erase(m_chairs, chair); }
    const std::vector<Chair>& chairs() const { return m_chairs; }

private:
    std::vector<Chair> m_chairs;
};

} // namespace table::betting
