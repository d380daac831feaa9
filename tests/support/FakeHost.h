#pragma once

#include "host/desktop/DesktopHost.h"

#include <functional>
#include <map>
#include <vector>

namespace support {

/// The desktop host with a record of what it was asked. A test may answer any request in its place:
///
///     host.on("weixinpay", [] { host::post(&host::Replies::weixinResult, true); });
///     EXPECT_EQ(host.calls("weixinpay"), FakeHost::Calls({{"6", orderId}}));
class FakeHost final : public host::DesktopHost, public host::Analytics {
public:
    /// Numbers are written without trailing zeros, flags as 0 and 1.
    using Arguments = std::vector<std::string>;
    using Calls = std::vector<Arguments>;

    static constexpr char kDeviceId[] = "test-device";

    /// The arguments of every call of that method, the analytics service's included.
    Calls calls(const std::string& method) const;
    void on(const std::string& method, std::function<void()> answer) { m_answers[method] = std::move(answer); }

    /// What the login button logs in with; an empty account makes it a channel login.
    std::string account = "alice";
    std::string password = "open-sesame";
    bool payAppsInstalled = false;

    void switchVibratorState(bool on) override;
    void exitToOs() override;
    void pickImg() override;
    bool openphoto() override;
    void checkVersion(const std::string& version, const std::string& downloadUrl) override;
    void SureUpdate() override;
    void wxlogin() override;
    void thirdLogin() override;
    void weixinconfig(const std::string& appId, const std::string& appSecret, const std::string& merchant,
                      const std::string& payKey) override;
    void weixinShareConfig(const std::string& text, const std::string& advertUrl, const std::string& shareUrl,
                           const std::string& gameId) override;
    void setShareTextContent(const std::string& text) override;
    void setShareImagePath(const std::string& path) override;
    void share() override;
    void reSetShare() override;
    void appShopPay(const std::string& orderId, int userId, int amount) override;
    bool getPayTypeInstalled(int channel) override;
    void payForType(int channel) override;
    void getPayType(const std::string& orderId, const std::string& amount, const std::string& payKind) override;
    void getPayType(const std::string& token) override;
    void ukPay(const std::string& url, const std::string& orderId) override;
    void HFBWXPay(const std::string& orderId, float amount, float rate) override;
    void HFBZFBPay(const std::string& orderId, float amount, float rate) override;
    void weixinpay(float amount, const std::string& orderId) override;
    void zhifubaoConfig(const std::string& partner, const std::string& seller, const std::string& notifyUrl,
                        const std::string& signingKey) override;
    void zhifubaopay(float amount, const std::string& orderId, const std::string& product) override;

    std::string deviceId() override { return kDeviceId; }
    void reportError(const std::string& event, const std::string& text) override;
    void beginLevel(const std::string& name) override;
    void completeLevel(const std::string& name) override;
    void failLevel(const std::string& name) override;

private:
    /// Records the call and runs the test's answer. True when there is none, so that the desktop host has to answer.
    template <class... Values>
    bool unanswered(const std::string& method, const Values&... arguments);

    std::map<std::string, Calls> m_calls;
    std::map<std::string, std::function<void()>> m_answers;
};

} // namespace support
