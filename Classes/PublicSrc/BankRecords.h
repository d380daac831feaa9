#pragma once

#include "engine/Token.h"

#include <optional>
#include <string>

namespace hall {

/// One line of the player's bank statement.
struct BankRecord {
    /// The local date; empty when the service's cannot be read.
    std::string date;
    std::string type;
    int64_t swapScore = 0;
    /// The fee.
    int64_t revenue = 0;
};

using BankRecords = std::vector<BankRecord>;

/// Nothing for a body that is not a statement, which must not pass for one without lines.
std::optional<BankRecords> parseBankRecords(std::string_view body);

/// Shows a spinner with that text and asks the web service. The spinner goes with the reply, and `done` runs unless the
/// request failed or its body is not a statement; `unreadable` runs for a body that came but is no statement. Ending
/// the token drops the reply.
engine::Token requestBankRecords(const std::string& waitText, std::function<void(const BankRecords&)> done,
                                 std::function<void()> unreadable = {});

} // namespace hall
