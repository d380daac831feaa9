#include "tests/support/FakeHost.h"

#include "engine/Text.h"

namespace support {
namespace {

std::string asText(const std::string& text)
{
    return text;
}

std::string asText(double number)
{
    return engine::format("%.7g", number);
}

} // namespace

FakeHost::Calls FakeHost::calls(const std::string& method) const
{
    const auto found = m_calls.find(method);
    return found == m_calls.end() ? Calls() : found->second;
}

template <class... Values>
bool FakeHost::unanswered(const std::string& method, const Values&... arguments)
{
    m_calls[method].push_back({asText(arguments)...});
    const auto found = m_answers.find(method);
    if (found == m_answers.end())
        return true;
    const auto answer = found->second;
    answer();
    return false;
}

void FakeHost::switchVibratorState(bool on)
{
    unanswered("switchVibratorState", on);
}

void FakeHost::exitToOs()
{
    if (unanswered("exitToOs"))
        DesktopHost::exitToOs();
}

void FakeHost::pickImg()
{
    unanswered("pickImg");
}

bool FakeHost::openphoto()
{
    return !unanswered("openphoto") || DesktopHost::openphoto();
}

void FakeHost::checkVersion(const std::string& version, const std::string& downloadUrl)
{
    if (unanswered("checkVersion", version, downloadUrl))
        DesktopHost::checkVersion(version, downloadUrl);
}

void FakeHost::SureUpdate()
{
    unanswered("SureUpdate");
}

void FakeHost::wxlogin()
{
    unanswered("wxlogin");
}

void FakeHost::thirdLogin()
{
    if (unanswered("thirdLogin"))
        DesktopHost(account, password).thirdLogin();
}

void FakeHost::weixinconfig(const std::string& appId, const std::string& appSecret, const std::string& merchant,
                            const std::string& payKey)
{
    unanswered("weixinconfig", appId, appSecret, merchant, payKey);
}

void FakeHost::weixinShareConfig(const std::string& text, const std::string& advertUrl, const std::string& shareUrl,
                                 const std::string& gameId)
{
    unanswered("weixinShareConfig", text, advertUrl, shareUrl, gameId);
}

void FakeHost::setShareTextContent(const std::string& text)
{
    unanswered("setShareTextContent", text);
}

void FakeHost::setShareImagePath(const std::string& path)
{
    unanswered("setShareImagePath", path);
}

void FakeHost::share()
{
    unanswered("share");
}

void FakeHost::reSetShare()
{
    unanswered("reSetShare");
}

void FakeHost::appShopPay(const std::string& orderId, int userId, int amount)
{
    if (unanswered("appShopPay", orderId, userId, amount))
        DesktopHost::appShopPay(orderId, userId, amount);
}

bool FakeHost::getPayTypeInstalled(int channel)
{
    unanswered("getPayTypeInstalled", channel);
    return payAppsInstalled;
}

void FakeHost::payForType(int channel)
{
    if (unanswered("payForType", channel))
        DesktopHost::payForType(channel);
}

void FakeHost::getPayType(const std::string& orderId, const std::string& amount, const std::string& payKind)
{
    if (unanswered("getPayType", orderId, amount, payKind))
        DesktopHost::getPayType(orderId, amount, payKind);
}

void FakeHost::getPayType(const std::string& token)
{
    if (unanswered("getPayType", token))
        DesktopHost::getPayType(token);
}

void FakeHost::ukPay(const std::string& url, const std::string& orderId)
{
    if (unanswered("ukPay", url, orderId))
        DesktopHost::ukPay(url, orderId);
}

void FakeHost::HFBWXPay(const std::string& orderId, float amount, float rate)
{
    if (unanswered("HFBWXPay", orderId, amount, rate))
        DesktopHost::HFBWXPay(orderId, amount, rate);
}

void FakeHost::HFBZFBPay(const std::string& orderId, float amount, float rate)
{
    if (unanswered("HFBZFBPay", orderId, amount, rate))
        DesktopHost::HFBZFBPay(orderId, amount, rate);
}

void FakeHost::weixinpay(float amount, const std::string& orderId)
{
    if (unanswered("weixinpay", amount, orderId))
        DesktopHost::weixinpay(amount, orderId);
}

void FakeHost::zhifubaoConfig(const std::string& partner, const std::string& seller, const std::string& notifyUrl,
                              const std::string& signingKey)
{
    unanswered("zhifubaoConfig", partner, seller, notifyUrl, signingKey);
}

void FakeHost::zhifubaopay(float amount, const std::string& orderId, const std::string& product)
{
    if (unanswered("zhifubaopay", amount, orderId, product))
        DesktopHost::zhifubaopay(amount, orderId, product);
}

void FakeHost::reportError(const std::string& event, const std::string& text)
{
    unanswered("reportError", event, text);
}

void FakeHost::beginLevel(const std::string& name)
{
    unanswered("beginLevel", name);
}

void FakeHost::completeLevel(const std::string& name)
{
    unanswered("completeLevel", name);
}

void FakeHost::failLevel(const std::string& name)
{
    unanswered("failLevel", name);
}

} // namespace support
