/*
 * Fetches the player's bank statement from the web service and turns its JSON into records. The
 * request shows a spinner, and the reply passes through parseBankRecords(), whose empty optional
 * separates an unreadable body from a statement without lines.
 */
#include "PublicSrc/BankRecords.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/Prompts.h"
#include "PublicSrc/WebServices.h"
#include "core/TimeText.h"
#include "engine/HttpClient.h"
#include "engine/Json.h"

#include <charconv>

namespace hall {
namespace {

/// The service writes a moment as "/Date(milliseconds)/".
std::string dateText(std::string_view moment)
{
    constexpr std::string_view kHead = "/Date(";
    if (!moment.starts_with(kHead))
        return {};
    int64_t milliseconds = 0;
    // Reading stops at the first character that is no digit, so the tail needs no check:
    // "/Date(5999)/" gives 5999, and the division drops the rest to leave 5 seconds. No digits or
    // a number too large for 64 bits gives an empty text.
    const auto read = std::from_chars(moment.data() + kHead.size(), moment.data() + moment.size(), milliseconds);
    return read.ec == std::errc() ? getTimeStr(milliseconds / 1000) : std::string();
}

} // namespace

std::optional<BankRecords> parseBankRecords(std::string_view body)
{
    const engine::Json list = engine::Json::parse(body)["data"]["list"];
    // An empty array passes and yields an empty statement; only something other than an array is
    // turned down.
    if (!list.isArray())
        return std::nullopt;
    BankRecords records;
    for (const engine::Json& row : list) {
        records.push_back({dateText(row["CollectDate"].asString()), row["TradeTypeDescription"].asString(),
                           row["SwapScore"].asInt64(), row["Revenue"].asInt64()});
    }
    return records;
}

engine::Token requestBankRecords(const std::string& waitText, std::function<void(const BankRecords&)> done,
                                 std::function<void()> unreadable)
{
    showWait(waitText);
    const std::string user = std::to_string(HallDataMgr::getInstance().userId);
    return engine::http().get(
        mobileInterfaceUrl("GetBankRecord&userid=" + user + signatureFields()),
        [done = std::move(done), unreadable = std::move(unreadable)](const engine::HttpResponse& reply) {
            // The spinner goes first, so a failed request or an empty body, which run neither
            // callback, cannot leave it standing.
            closeWait();
            if (!reply.ok() || reply.body.empty())
                return;
            if (const auto records = parseBankRecords(reply.body))
                done(*records);
            else if (unreadable)
                unreadable();
        });
}

} // namespace hall
