#pragma once

#include "fishing/rules/Kinds.h"

#include <optional>
#include <vector>

// The arithmetic of scores. The numbers are the server's, so results stop at the ends of their range and never wrap.
namespace lkpy_game {

int64_t addScores(int64_t left, int64_t right);

/// The gold that is left after buying that much fish score; nothing when the rate divides by zero.
std::optional<int64_t> remainingGold(int64_t gold, int64_t exchanged, const ExchangeRate& rate);
/// The fish score that one purchase adds; nothing when the remaining gold does not pay for it.
std::optional<int64_t> purchaseStep(int64_t remaining, const ExchangeRate& rate, int64_t cellScore);

/// The cannon's next multiple up or down. It wraps at the room's limits.
int32_t nextMultiple(int32_t multiple, bool decrease, const TableConfig& config);

/// How many coins a catch throws up.
int coinCount(int64_t score);

/// A seat's stacks of won chips. The table draws none.
class JettonManager {
public:
    struct Stack {
        int layers = 1;
        int64_t score = 0;
    };

    std::vector<Stack>& stacks(Chair seat) { return m_stacks.at(seat); }
    /// The height of a new stack beside the seat's others. One that tops them all scales the others down.
    int CalcLayerCount(Chair seat, int64_t score);

private:
    PerSeat<std::vector<Stack>> m_stacks;
};

} // namespace lkpy_game
