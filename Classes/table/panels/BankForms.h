#pragma once

#include "PublicSrc/Bank.h"

namespace engine::ui {
class EditBox;
}

// What the in-game bank panels do with typed input: each `submit` either sends its request or shows why it does not.
namespace table {

void submitOpen(hall::Bank& bank, const std::string& password, const std::string& repeated);
void submitSave(hall::Bank& bank, const std::string& amount);
void submitTake(hall::Bank& bank, const std::string& amount, const std::string& password);
void submitTransfer(hall::Bank& bank, const std::string& amount, const std::string& password, bool byNickName,
                    const std::string& target);

enum class AmountCap { LargerBalance, BankGold };

/// From now on an amount that is typed above the cap is replaced by the cap.
void capAmount(engine::ui::EditBox& box, AmountCap cap);

/// The sentence on the fee, for a page that takes deposits too.
std::string feeTip(const hall::tagInsureInfo& info);

} // namespace table
