/*
 * Checks what was typed into the bank panels and then either passes a request to hall::Bank or
 * leaves a hint on screen. Balances are read from HallDataMgr at the moment of use, so a change
 * while a panel is open counts. In each submit function the checks run in order and stop at the
 * first refusal, so one attempt does not stack up several hints.
 */
#include "table/panels/BankForms.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/InputRules.h"
#include "PublicSrc/Prompts.h"
#include "core/TextUtil.h"
#include "engine/Text.h"
#include "engine/ui/EditBox.h"

namespace table {
namespace {

using hall::checkStrlength;
using hall::showHint;

constexpr char kBankPassword[] = "银行密码";
constexpr int kLongestTarget = 31;

struct AmountRefusals {
    const char* empty;
    const char* zero;
    const char* tooMuch;
};

constexpr AmountRefusals kSaving{"请输入存入金额", "存款不能为0，请重新输入", "存款不能大于你的金币值"};
constexpr AmountRefusals kTaking{"请输入取出金额", "取款不能为0，请重新输入", "取款不能大于你的银行金币值"};

/// Nothing when the text has been refused.
std::optional<int64_t> checkAmount(const std::string& text, int64_t balance, const AmountRefusals& refusals)
{
    // Text that does not parse counts as 0 and gets the zero refusal, unless an earlier test has
    // caught it. The size test works on the text itself, and a negative balance counts as 0 there.
    const int64_t amount = hall::parseAmount(text).value_or(0);
    if (text.empty())
        showHint(refusals.empty);
    else if (hall::exceedsAmount(text, std::max<int64_t>(balance, 0)))
        showHint(refusals.tooMuch);
    else if (amount == 0)
        showHint(refusals.zero);
    else
        return amount;
    return std::nullopt;
}

/// `strLength` counts some scripts short, and a name that was cut to fit its field could be somebody else's.
bool fitsTargetField(const std::string& target)
{
    // Counts UTF-16 units, where a character above 0xFFFF, such as an emoji, takes two. Both
    // limits must hold, as either count alone can let a long name through.
    size_t units = 0;
    for (const char32_t character : engine::toUtf32(target))
        units += character > 0xFFFF ? 2 : 1;
    return strLength(target) <= kLongestTarget && units <= kNickNameUnits;
}

} // namespace

void submitOpen(hall::Bank& bank, const std::string& password, const std::string& repeated)
{
    // The password check takes both entries, and the request carries the first.
    if (hall::checkNewBankPassword(password, repeated))
        bank.sendInsureEnable(password);
}

void submitSave(hall::Bank& bank, const std::string& amount)
{
    if (const auto gold = checkAmount(amount, HallDataMgr::getInstance().gold, kSaving))
        bank.sendSaveScore(*gold);
}

void submitTake(hall::Bank& bank, const std::string& amount, const std::string& password)
{
    const auto gold = checkAmount(amount, HallDataMgr::getInstance().bankGold, kTaking);
    // The password is looked at once the amount has passed.
    if (gold && checkStrlength(password, kBankPassword))
        bank.sendTakeScore(*gold, password);
}

void submitTransfer(hall::Bank& bank, const std::string& amount, const std::string& password, bool byNickName,
                    const std::string& target)
{
    // The target is settled before the amount and the password, whatever those contain.
    if (target.empty())
        return showHint("赠送玩家不能为空");
    if (!fitsTargetField(target))
        return showHint(byNickName ? "输入昵称过长，请重新输入" : "输入ID过长，请重新输入");
    const auto gold = hall::parseAmount(amount);
    if (!gold)
        return showHint("请输入赠送金额");
    if (checkStrlength(password, kBankPassword))
        bank.sendTransferScore(*gold, password, byNickName, target);
}

void capAmount(engine::ui::EditBox& box, AmountCap cap)
{
    // The handler refers to the box, so it must not outlive it. The balance is looked up on every
    // change: with 500 in hand and 2000 in the bank, LargerBalance turns a typed 3000 into 2000.
    box.onChange([&box, cap](const std::string& text) {
        const auto& data = HallDataMgr::getInstance();
        const int64_t most = cap == AmountCap::BankGold ? data.bankGold : std::max(data.gold, data.bankGold);
        if (hall::exceedsAmount(text, most))
            box.setText(std::to_string(most));
    });
}

std::string feeTip(const hall::tagInsureInfo& info)
{
    // The rate is in thousandths: a value of 10 reads as 10‰, which is 1%.
    return engine::format("温馨提示：存入游戏币免手续费，取出将扣除%d‰手续费", info.takeFeePerMille);
}

} // namespace table
