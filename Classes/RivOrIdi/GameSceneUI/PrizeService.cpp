/*
 * Talks to the web service in two steps: a draw, which yields a slot and a code, and a claim,
 * which sends a slot back with a hash over the user's id and that code. Both go through `post`.
 * The draw has to come first, since the claim uses the code that the last one left in
 * `m_safeCode`.
 */
#include "RivOrIdi/GameSceneUI/PrizeService.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/Md5.h"
#include "core/Settings.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace ddz_game {
namespace {

/// Empty for the host of the other web services.
const TextSetting kPrizeHost{"prize_host", ""};
/// Takes the place of the slot's digit in the code; the service expects the same.
const TextSetting kPrizeLetter{
    "prize_letter", "A", {"one character", [](std::string_view text) { return text.size() == 1; }}};

constexpr std::chrono::milliseconds kTimeout{5000};
constexpr size_t kMaxReplyBytes = 4096;

std::string ownUserId()
{
    // The same text serves as the form field and as the start of the hashed string, so the two
    // cannot differ.
    return std::to_string(static_cast<int32_t>(HallDataMgr::getInstance().userId));
}

/// The whole reply; none when the transfer failed.
std::optional<std::string> post(const std::string& action, const std::string& moreFields = {})
{
    const std::string host = kPrizeHost().empty() ? HallDataMgr::getInstance().webHost : kPrizeHost();
    const engine::HttpResponse response =
        engine::HttpClient::perform({.url = "http://" + host + "/PcSer/RouWin.ashx?active=" + action,
                                     .body = "UserID=" + ownUserId() + moreFields,
                                     .timeout = kTimeout,
                                     .maxReplyBytes = kMaxReplyBytes});
    // Only status 0 counts as a failed transfer; an error page such as a 404 comes back as a
    // reply.
    return response.status != 0 ? std::optional(response.body) : std::nullopt;
}

} // namespace

PrizeService& PrizeService::getInstance()
{
    return engine::service<PrizeService>();
}

bool PrizeService::GetPrize()
{
    const auto reply = post("GetPrizeV2");
    if (reply && !reply->empty())
        GetPrizehtml(*reply);
    return reply.has_value();
}

void PrizeService::GetPrizehtml(const std::string& reply)
{
    // A first character from 0 to 9 is the slot; anything else gives a random one. With the
    // default letter, the reply "7xyz" gives slot 7 and the code "Axyz".
    const int digit = reply.front() - '0';
    m_tagPrize = digit >= 0 && digit < kSlots ? digit : engine::random().below(kSlots);
    m_safeCode = kPrizeLetter() + reply.substr(1);
    engine::logInfo(engine::format("Tag prize %d", m_tagPrize));
}

bool PrizeService::UpdataLoadInfo(int slot) const
{
    const auto reply =
        post("PrizeV2", "&Rand=" + MD5Encrypt(ownUserId() + m_safeCode) + "&Prize=" + std::to_string(slot));
    // False for a failed transfer as well as for a refusal; the return value tells the two apart.
    HallDataMgr::getInstance().prizeGranted = reply && reply->starts_with('1');
    return reply.has_value();
}

} // namespace ddz_game
