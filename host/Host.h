#pragma once

#include <memory>
#include <string>

namespace host {

/// The analytics service of the device.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual std::string deviceId() = 0;
    virtual void reportError(const std::string& event, const std::string& text) = 0;
    virtual void beginLevel(const std::string& name) = 0;
    virtual void completeLevel(const std::string& name) = 0;
    virtual void failLevel(const std::string& name) = 0;
};

/// What the client asks of the program that it runs in. Called on the engine thread; results that take time come
/// back through host::Replies. The base class is a host that offers nothing: it logs each request as unavailable and
/// reports every payment as failed.
class Host {
public:
    virtual ~Host() = default;

    // The device
    virtual std::string clientVersion();
    virtual std::string getAndroidMachineID();
    virtual std::string getMachineID();
    virtual std::string getLocalHostIp();
    virtual void switchVibratorState(bool on);
    virtual void exitToOs();

    // Photos: pickImg answers through nativeDidPickImgFinish, openphoto through UserHeadChange
    virtual void pickImg();
    virtual bool openphoto();

    // Updates of the client: checkVersion may answer through UpdateConfirm
    virtual void checkVersion(const std::string& version, const std::string& downloadUrl);
    virtual void SureUpdate();

    // Logging in: wxlogin answers through WXLoginSuccess, thirdLogin through thirdLoginSuccess or Login
    virtual void wxlogin();
    virtual void thirdLogin();

    // Sharing
    virtual void weixinconfig(const std::string& appId, const std::string& appSecret, const std::string& merchant,
                              const std::string& payKey);
    virtual void weixinShareConfig(const std::string& text, const std::string& advertUrl, const std::string& shareUrl,
                                   const std::string& gameId);
    virtual void setShareTextContent(const std::string& text);
    virtual void setShareImagePath(const std::string& path);
    virtual void share();
    virtual void reSetShare();

    // Paying: results come through getPayTypeSuccess, JFTPayResult, zhifubaoResult and weixinResult
    virtual void appShopPay(const std::string& orderId, int userId, int amount);
    virtual bool getPayTypeInstalled(int channel);
    virtual void payForType(int channel);
    virtual void getPayType(const std::string& orderId, const std::string& amount, const std::string& payKind);
    virtual void getPayType(const std::string& token);
    virtual void ukPay(const std::string& url, const std::string& orderId);
    virtual void HFBWXPay(const std::string& orderId, float amount, float rate);
    virtual void HFBZFBPay(const std::string& orderId, float amount, float rate);
    virtual void weixinpay(float amount, const std::string& orderId);
    virtual void zhifubaoConfig(const std::string& partner, const std::string& seller, const std::string& notifyUrl,
                                const std::string& signingKey);
    virtual void zhifubaopay(float amount, const std::string& orderId, const std::string& product);
};

/// An analytics service that only logs what it is told, the desktop's: the device identifier never reaches the log.
std::shared_ptr<Analytics> loggedAnalytics();

/// The host and the analytics service of the running client. Until others are installed they are a plain Host and the
/// analytics service that only logs.
Host& current();
Analytics& analytics();
void install(std::shared_ptr<Host> host);
void install(std::shared_ptr<Analytics> analytics);

} // namespace host
