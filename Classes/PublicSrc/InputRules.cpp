#include "PublicSrc/InputRules.h"

#include "PublicSrc/Prompts.h"
#include "core/TextUtil.h"

#include <charconv>

namespace hall {
namespace {

bool isNumber(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

const char* passwordFault(std::string_view password)
{
    const int length = strLength(password);
    if (length == 0)
        return "不能为空";
    if (length < kShortestName)
        return "长度小于6位";
    if (length > kLongestName)
        return "长度超过32位";
    return hasSpace(password) ? "中不能有空格" : nullptr;
}

} // namespace

bool hasSpace(std::string_view text)
{
    return text.find(' ') != std::string_view::npos;
}

int getaccountlength(std::string_view text)
{
    int width = 0;
    for (size_t at = 0; at < text.size();) {
        const bool wide = static_cast<uint8_t>(text[at]) >= 0x80;
        width += wide ? 2 : 1;
        at += wide ? 3 : 1;
    }
    return width;
}

std::optional<int64_t> parseAmount(std::string_view text)
{
    int64_t amount = 0;
    if (!isNumber(text) || std::from_chars(text.data(), text.data() + text.size(), amount).ec != std::errc())
        return std::nullopt;
    return amount;
}

bool exceedsAmount(std::string_view text, int64_t limit)
{
    const auto amount = parseAmount(text);
    return amount ? *amount > limit : isNumber(text);
}

bool checkStrlength(std::string_view password, const std::string& fieldName)
{
    const char* fault = passwordFault(password);
    if (fault)
        showHint(fieldName + fault + "，请重新输入");
    return !fault;
}

bool checkNewBankPassword(std::string_view password, std::string_view repeated)
{
    if (!checkStrlength(password, "密码") || !checkStrlength(repeated, "确认密码"))
        return false;
    if (password == repeated)
        return true;
    showHint("两次输入的密码不一致");
    return false;
}

} // namespace hall
