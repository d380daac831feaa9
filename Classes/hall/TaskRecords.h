#pragma once

#include "core/Wire.h"

namespace hall {

/// One task that the login server offers.
struct _tagTaskParameter {
    static constexpr size_t kSize = 813;

    uint16_t id = 0;
    uint16_t type = 0;
    uint16_t target = 0;
    uint16_t gameKind = 0;
    uint32_t timeLimit = 0;
    int64_t standardGold = 0;
    int64_t standardIngot = 0;
    int64_t memberGold = 0;
    int64_t memberIngot = 0;
    std::string name;
    std::string description;

    /// An entry is sent without its unused end, which reads as zeros. The last one ends with the payload at the latest.
    static std::optional<std::vector<_tagTaskParameter>> decodeList(wire::Reader in);
};

/// How far the player has come with a task.
struct _tagTaskStatus {
    static constexpr size_t kSize = 5;
    enum class State : uint8_t { Playing, RewardWaiting, Failed, Finished };

    uint16_t id = 0;
    uint16_t progress = 0;
    State state = State::Playing;

    /// Only the records that lie wholly inside the payload.
    static std::optional<std::vector<_tagTaskStatus>> decodeList(wire::Reader in);
};

/// The answer to taking a task or collecting its reward.
struct TaskOutcome {
    bool succeeded = false;
    int64_t gold = 0;
    int64_t ingot = 0;
    std::string message;

    static std::optional<TaskOutcome> decode(wire::Reader in);
};

} // namespace hall
