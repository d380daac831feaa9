/*
 * Provides the fallback host and the logging analytics, and keeps the pair that is in use.
 * Requests to the fallback host mostly end in a log line, and those to pay also post a failed
 * result through Replies, so the caller hears of it later, as from a real payment. Both objects
 * sit in one engine service, which current(), analytics() and install() read or change. The
 * logging analytics takes its identifier from whichever host is current.
 */
#include "host/Host.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "host/Replies.h"

#include <array>

#include <sodium.h>

namespace host {

namespace {

using Text = const std::string&;

/// Stands in for an analytics service by logging what it is told. The device identifier proves a channel account, so
/// the log has a short digest of it in its place, which tells installations apart and gives nothing away.
class LoggedAnalytics final : public Analytics {
public:
    // Asked anew on each call, so the identifier follows a host installed later.
    std::string deviceId() override { return current().getMachineID(); }
    void reportError(Text event, Text text) override { log(event + ": " + text); }
    void beginLevel(Text name) override { log("level begun: " + name); }
    void completeLevel(Text name) override { log("level completed: " + name); }
    void failLevel(Text name) override { log("level failed: " + name); }

private:
    void log(std::string text)
    {
        const std::string id = deviceId();
        // An empty identifier would be found at every position, and the loop would never end.
        if (!id.empty()) {
            for (size_t at = text.find(id); at != std::string::npos; at = text.find(id, at))
                text.replace(at, id.size(), digestOf(id));
        }
        engine::logInfo("analytics: " + text);
    }

    static std::string digestOf(const std::string& id)
    {
        std::array<unsigned char, crypto_generichash_BYTES_MIN> digest{};
        // sodium_init may be called repeatedly: it gives 1 when the library is already set up and
        // a negative number on failure. On failure a fixed marker replaces the identifier, so the
        // log still does not show it.
        if (sodium_init() < 0)
            return "<installation>";
        crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(id.data()), id.size(),
                           nullptr, 0);
        // Four bytes make eight hex digits: 0a, ff, 10 and 03 print as 0aff1003.
        return engine::format("<installation %02x%02x%02x%02x>", digest[0], digest[1], digest[2], digest[3]);
    }
};

struct Installed {
    std::shared_ptr<Host> host = std::make_shared<Host>();
    std::shared_ptr<Analytics> analytics = loggedAnalytics();
};

void unavailable(Text what)
{
    engine::logInfo(what + " is unavailable on this host");
}

// Takes the slot to answer as a member pointer, so each way of paying names its own result.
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
    // A virtual call, so a host that overrides only getMachineID, as DesktopHost does, answers
    // both.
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
    // The caller learns of the refusal from the return value; pickImg has only the log line.
    return false;
}

void Host::checkVersion(Text, Text)
{
    unavailable("Updating");
    // Posts an answer besides the log line, so whoever handles the slot learns that the check is
    // over.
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

// These setters drop their values without a log line; only share() reports that sharing is
// unavailable.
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
    // Both overloads answer with a failed result; getPayTypeSuccess is not called.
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

std::shared_ptr<Analytics> loggedAnalytics()
{
    return std::make_shared<LoggedAnalytics>();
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
    // The host must not be null, as current() dereferences it unchecked. The former host is
    // released here, so references to it may dangle unless someone else owns it.
    engine::service<Installed>().host = std::move(host);
}
void install(std::shared_ptr<Analytics> analytics)
{
    engine::service<Installed>().analytics = std::move(analytics);
}

} // namespace host
