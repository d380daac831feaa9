#include "host/Host.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "host/Replies.h"

namespace host {

namespace {

using Text = const std::string&;

/// Stands in for an analytics service by logging what it is told.
class LoggedAnalytics final : public Analytics {
public:
    std::string deviceId() override { return current().getMachineID(); }
    void reportError(Text event, Text text) override { engine::logInfo("analytics: " + event + ": " + text); }
    void beginLevel(Text name) override { engine::logInfo("analytics: level begun: " + name); }
    void completeLevel(Text name) override { engine::logInfo("analytics: level completed: " + name); }
    void failLevel(Text name) override { engine::logInfo("analytics: level failed: " + name); }
};

struct Installed {
    std::shared_ptr<Host> host = std::make_shared<Host>();
    std::shared_ptr<Analytics> analytics = std::make_shared<LoggedAnalytics>();
};

void unavailable(Text what)
{
    engine::logInfo(what + " is unavailable on this host");
}

void failPayment(engine::Slot<bool> Replies::*result)
{
    unavailable("Paying");
    post(result, false);
}

} // namespace

std::string Host::clientVersion()
{
    return {};
}
std::string Host::getAndroidMachineID()
{
    return getMachineID();
}
std::string Host::getMachineID()
{
    return {};
}
std::string Host::getLocalHostIp()
{
    return {};
}
void Host::switchVibratorState(bool)
{
    unavailable("Vibrating");
}
void Host::exitToOs()
{
    unavailable("Exiting");
}

void Host::pickImg()
{
    unavailable("Picking a photo");
}

bool Host::openphoto()
{
    unavailable("Picking a photo");
    return false;
}

void Host::checkVersion(Text, Text)
{
    unavailable("Updating");
    post(&Replies::updateNotOffered);
}

void Host::SureUpdate()
{
    unavailable("Updating");
}

void Host::wxlogin()
{
    unavailable("The WeChat login");
}
void Host::thirdLogin()
{
    unavailable("The channel login");
}

void Host::weixinconfig(Text, Text, Text, Text) {}
void Host::weixinShareConfig(Text, Text, Text, Text) {}
void Host::setShareTextContent(Text) {}
void Host::setShareImagePath(Text) {}
void Host::share()
{
    unavailable("Sharing");
}
void Host::reSetShare() {}

void Host::appShopPay(Text, int, int)
{
    failPayment(&Replies::weixinResult);
}
bool Host::getPayTypeInstalled(int)
{
    return false;
}
void Host::payForType(int)
{
    failPayment(&Replies::JFTPayResult);
}
void Host::getPayType(Text, Text, Text)
{
    failPayment(&Replies::JFTPayResult);
}
void Host::getPayType(Text)
{
    failPayment(&Replies::JFTPayResult);
}
void Host::ukPay(Text, Text)
{
    failPayment(&Replies::zhifubaoResult);
}
void Host::HFBWXPay(Text, float, float)
{
    failPayment(&Replies::weixinResult);
}
void Host::HFBZFBPay(Text, float, float)
{
    failPayment(&Replies::zhifubaoResult);
}
void Host::weixinpay(float, Text)
{
    failPayment(&Replies::weixinResult);
}
void Host::zhifubaoConfig(Text, Text, Text, Text) {}
void Host::zhifubaopay(float, Text, Text)
{
    failPayment(&Replies::zhifubaoResult);
}

Host& current()
{
    return *engine::service<Installed>().host;
}
Analytics& analytics()
{
    return *engine::service<Installed>().analytics;
}
void install(std::shared_ptr<Host> host)
{
    engine::service<Installed>().host = std::move(host);
}
void install(std::shared_ptr<Analytics> analytics)
{
    engine::service<Installed>().analytics = std::move(analytics);
}

} // namespace host
