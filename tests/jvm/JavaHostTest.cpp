#include "core/MultiPlatformMgr.h"
#include "engine/Director.h"
#include "engine/Json.h"
#include "engine/Runtime.h"
#include "host/Host.h"
#include "host/Replies.h"
#include "host/jni/JavaVm.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using host::jni::JavaClass;
using testing::ElementsAre;

/// A process can make only one VM. Java loads the library into it, as an activity does.
JavaVM& javaVm()
{
    static JavaVM* const vm = [] {
        std::string classPath = "-Djava.class.path=" + engine::libraryDirectory() + "test_activity.jar";
        std::string checks = "-Xcheck:jni";
        JavaVMOption options[] = {{classPath.data()}, {checks.data()}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options};
        JavaVM* made = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&made, &env, &arguments) != JNI_OK)
            throw std::runtime_error("no Java VM");
        JavaClass(*made, "com/tarvo/hall/AppActivity").call("load", engine::libraryDirectory() + "libgamehall.so");
        return made;
    }();
    return *vm;
}

class JavaHostTest : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string settings =
            R"({"web_host": "127.0.0.1:1", "writable_path": )" + engine::Json::quote(folder.path().string()) + "}";
        ASSERT_TRUE(activity.call<bool>("nativeInit", folder.write("settings.json", settings)));
        ASSERT_TRUE(activity.call<bool>("nativeRender"));
        calls();
    }

    void TearDown() override { activity.call("nativeDestroy"); }

    std::string calls() const { return journal.call<std::string>("take"); }

    support::LogCapture logs;
    support::TempFolder folder;
    JavaClass activity{javaVm(), "com/tarvo/hall/AppActivity"};
    JavaClass journal{javaVm(), "com/tarvo/hall/Journal"};
};

TEST_F(JavaHostTest, RequestsReachTheirJavaMethods)
{
    host::Host& java = host::current();
    java.switchVibratorState(true);
    java.exitToOs();
    java.pickImg();
    java.checkVersion("2.1", "http://get");
    java.SureUpdate();
    java.wxlogin();
    java.thirdLogin();
    java.weixinconfig("a", "b", "c", "d");
    java.weixinShareConfig("来玩😀", "e", "f", "12");
    MultiPlatformMgr::getInstance().umengShare("分享", "/p.png");
    java.reSetShare();
    java.appShopPay("o1", 7, 30);
    java.payForType(3);
    java.getPayType("o2", "1.50", "WX");
    java.getPayType("token");
    java.ukPay("http://pay", "o3");
    java.HFBWXPay("o4", 1.5f, 2);
    java.HFBZFBPay("o5", 2.5f, 3);
    java.weixinpay(6, "o6");
    java.zhifubaoConfig("g", "h", "i", "j");
    java.zhifubaopay(8, "o7", "金币");
    host::analytics().reportError("LoginName", "x");
    host::analytics().beginLevel("niu4");
    host::analytics().completeLevel("niu2");

    EXPECT_EQ(calls(), R"(switchVibratorState true
exitToOs
pickImg
checkVersion 2.1 http://get
SureUpdate
wxlogin
thirdLogin
weixinconfig a b c d
weixinShareConfig 来玩😀 e f 12
setShareTextContent 分享
setShareImagePath /p.png
share
reSetShare
appShopPay o1 7 30
payForType 3
getPayType o2 1.50 WX
getPayType token
ukPay http://pay o3
HFBWXPay o4 1.5 2.0
HFBZFBPay o5 2.5 3.0
weixinpay 6.0 o6
zhifubaoConfig g h i j
zhifubaopay 8.0 o7 金币
reportError LoginName x
beginLevel niu4
completeLevel niu2
)");
}

TEST_F(JavaHostTest, ResultsComeBackAndFailuresStayInJava)
{
    host::Host& java = host::current();
    EXPECT_FALSE(java.getPayTypeInstalled(-1)) << "the method throws";
    host::analytics().failLevel("niu4");
    EXPECT_TRUE(logs.contains("no method failLevel"));

    EXPECT_TRUE(java.getPayTypeInstalled(3));
    EXPECT_FALSE(java.getPayTypeInstalled(4));
    EXPECT_TRUE(java.openphoto());
    EXPECT_EQ(java.getAndroidMachineID(), "");
    EXPECT_EQ(java.getLocalHostIp(), "10.0.0.7");
    EXPECT_EQ(host::analytics().deviceId(), "device-7");
    EXPECT_EQ(QVGetMacAddress(), "900150983CD24FB0D6963F7D28E17F72");

    std::string version;
    std::thread([&] { version = java.clientVersion(); }).join();
    EXPECT_EQ(version, "2.0 测试版😀") << "asked on a thread that Java does not know";
}

TEST_F(JavaHostTest, RepliesFromAJavaThreadArriveInOrderOnTheEngineThread)
{
    std::vector<std::string> heard;
    const auto hear = [&, engineThread = std::this_thread::get_id()](const std::string& what) {
        EXPECT_EQ(std::this_thread::get_id(), engineThread);
        heard.push_back(what);
    };
    const auto plain = [&](const char* what) { return [=] { hear(what); }; };
    const auto flag = [&](std::string what) { return [=](bool paid) { hear(what + (paid ? " paid" : " failed")); }; };
    const auto identity = [&](std::string what) {
        return [=](const host::Identity& who, int code) {
            hear(what + who.account + "|" + who.headUrl + "|" + who.nickName + "|" + std::to_string(code));
        };
    };
    host::Replies& replies = host::replies();
    const engine::Token tokens[] = {
        replies.nativeDidPickImgFinish.set(hear),
        replies.nativeQuitApp.set(plain("quit")),
        replies.UpdateConfirm.set(plain("update")),
        replies.WXLoginSuccess.set(identity("wechat ")),
        replies.thirdLoginSuccess.set(identity("channel ")),
        replies.Login.set([&](const auto& who) { hear(who.account + "|" + who.password + "|" + who.nickName); }),
        replies.UserHeadChange.set([&](const std::string& path) { hear("head " + path); }),
        replies.getPayTypeSuccess.set(plain("order")),
        replies.JFTPayResult.set(flag("jft")),
        replies.zhifubaoResult.set(flag("zhifubao")),
        replies.weixinResult.set(flag("weixin"))};

    activity.call("sendReplies");
    EXPECT_TRUE(heard.empty());
    while (heard.empty() && !logs.contains("Java host failed"))
        activity.call<bool>("nativeRender");
    EXPECT_THAT(heard,
                ElementsAre("/相册/a.png", "quit", "update", "wechat wx1|http://head/1|小明😀|1", "channel ch1||小红|7",
                            "alice|口令|爱丽丝", "head /b.png", "order", "jft paid", "zhifubao failed", "weixin paid"));
}

TEST_F(JavaHostTest, TheActivityDrivesTheClientsLife)
{
    activity.call("nativeOnPause");
    EXPECT_FALSE(engine::director().isAnimating());
    EXPECT_TRUE(activity.call<bool>("nativeRender"));
    activity.call("nativeOnResume");
    EXPECT_TRUE(engine::director().isAnimating());

    activity.call("nativeDestroy");
    activity.call("sendReplies");
    EXPECT_FALSE(activity.call<bool>("nativeRender"));
    EXPECT_FALSE(activity.call<bool>("nativeInit", folder.write("bad.json", R"({"login_port": "none"})")));
    EXPECT_TRUE(logs.contains("login_port"));
    EXPECT_FALSE(logs.contains("Java host failed"));
}

} // namespace
