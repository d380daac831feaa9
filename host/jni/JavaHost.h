/*
 * Passes the client's requests on to Java, one static method for each call, mostly under the same
 * name. A JavaClass stands for each Java class and is given the method's name and arguments; a
 * type in angle brackets names the result, and calls without one expect none. Nothing is kept or
 * checked here, so the behaviour is that of the Java side. Results that take time are not returned
 * by these methods but come back through host::Replies.
 */
#pragma once

#include "host/Host.h"
#include "host/jni/JavaVm.h"

namespace host::jni {

/// The host as the static methods of the Java classes AppActivity and QVHelper.
class JavaHost final : public Host {
public:
    using Text = const std::string&;

    // Class names use the slashes of JNI instead of dots. They must match the Java packages, since
    // the compiler cannot check them.
    explicit JavaHost(JavaVM& vm)
        : m_activity(vm, "com/tarvo/hall/AppActivity"), m_helper(vm, "com/tarvo/utils/QVHelper")
    {
    }

    // Method names are plain strings, so a renamed Java method shows up only at run time. It also
    // matters which class is asked: the version, the Android identifier, vibration and pickImg
    // belong to the helper, the rest to the activity.
    std::string clientVersion() override { return m_helper.call<std::string>("clientVersion"); }
    // Has its own Java method, whereas the base class falls back on getMachineID.
    std::string getAndroidMachineID() override { return m_helper.call<std::string>("getAndroidMachineID"); }
    std::string getMachineID() override { return m_activity.call<std::string>("getMachineID"); }
    std::string getLocalHostIp() override { return m_activity.call<std::string>("getLocalHostIp"); }
    void switchVibratorState(bool on) override { m_helper.call("switchVibratorState", on); }
    void exitToOs() override { m_activity.call("exitToOs"); }

    void pickImg() override { m_helper.call("pickImg"); }
    // The result comes straight from Java and is separate from the chosen photo, which arrives
    // later through UserHeadChange.
    bool openphoto() override { return m_activity.call<bool>("openphoto"); }

    void checkVersion(Text version, Text downloadUrl) override
    {
        m_activity.call("checkVersion", version, downloadUrl);
    }
    void SureUpdate() override { m_activity.call("SureUpdate"); }

    void wxlogin() override { m_activity.call("wxlogin"); }
    void thirdLogin() override { m_activity.call("thirdLogin"); }

    void weixinconfig(Text appId, Text appSecret, Text merchant, Text payKey) override
    {
        // All four are strings, so swapping two would still compile; keep the order of the Java
        // parameters.
        m_activity.call("weixinconfig", appId, appSecret, merchant, payKey);
    }
    void weixinShareConfig(Text text, Text advertUrl, Text shareUrl, Text gameId) override
    {
        m_activity.call("weixinShareConfig", text, advertUrl, shareUrl, gameId);
    }
    void setShareTextContent(Text text) override { m_activity.call("setShareTextContent", text); }
    void setShareImagePath(Text path) override { m_activity.call("setShareImagePath", path); }
    void share() override { m_activity.call("share"); }
    void reSetShare() override { m_activity.call("reSetShare"); }

    void appShopPay(Text orderId, int userId, int amount) override
    {
        m_activity.call("appShopPay", orderId, userId, amount);
    }
    bool getPayTypeInstalled(int channel) override { return m_activity.call<bool>("getPayTypeInstalled", channel); }
    void payForType(int channel) override { m_activity.call("payForType", channel); }
    void getPayType(Text orderId, Text amount, Text payKind) override
    {
        // Both overloads call the same Java name, and only the arguments tell them apart: three
        // strings here, one string below.
        m_activity.call("getPayType", orderId, amount, payKind);
    }
    void getPayType(Text token) override { m_activity.call("getPayType", token); }
    void ukPay(Text url, Text orderId) override { m_activity.call("ukPay", url, orderId); }
    void HFBWXPay(Text orderId, float amount, float rate) override
    {
        // The order comes before the amount here and in HFBZFBPay, while weixinpay and zhifubaopay
        // take the amount first. Amounts are floats in these four, but appShopPay takes an int.
        m_activity.call("HFBWXPay", orderId, amount, rate);
    }
    void HFBZFBPay(Text orderId, float amount, float rate) override
    {
        m_activity.call("HFBZFBPay", orderId, amount, rate);
    }
    void weixinpay(float amount, Text orderId) override { m_activity.call("weixinpay", amount, orderId); }
    void zhifubaoConfig(Text partner, Text seller, Text notifyUrl, Text signingKey) override
    {
        m_activity.call("zhifubaoConfig", partner, seller, notifyUrl, signingKey);
    }
    void zhifubaopay(float amount, Text orderId, Text product) override
    {
        m_activity.call("zhifubaopay", amount, orderId, product);
    }

private:
    JavaClass m_activity;
    JavaClass m_helper;
};

/// Analytics as the static methods of the Java class Analytics, which passes them on to the activity's SDKs.
class JavaAnalytics final : public Analytics {
public:
    // Uses a Java class of its own, so analytics can be installed separately from the host.
    explicit JavaAnalytics(JavaVM& vm) : m_class(vm, "com/tarvo/hall/Analytics") {}

    // Asks the analytics class, not the host's getMachineID as the logging analytics does, so the
    // two identifiers need not be equal.
    std::string deviceId() override { return m_class.call<std::string>("deviceId"); }
    void reportError(const std::string& event, const std::string& text) override
    {
        m_class.call("reportError", event, text);
    }
    void beginLevel(const std::string& name) override { m_class.call("beginLevel", name); }
    void completeLevel(const std::string& name) override { m_class.call("completeLevel", name); }
    void failLevel(const std::string& name) override { m_class.call("failLevel", name); }

private:
    JavaClass m_class;
};

} // namespace host::jni
