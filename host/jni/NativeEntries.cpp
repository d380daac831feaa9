// What Java calls: the library's load hook, the client's life on the activity's drawing thread, and the host's replies,
// which may come on any thread.

#include "app/Client.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "host/Replies.h"
#include "host/jni/JavaHost.h"

#include <mutex>

using host::Replies;
using host::jni::toString;

namespace {

/// What the library keeps between calls from Java.
class Bridge {
public:
    /// Never destroyed: the threads of a Java VM may still call while the process exits.
    static Bridge& get()
    {
        // The static is initialised once, even when several threads arrive together.
        static auto* bridge = std::make_unique<Bridge>().release();
        return *bridge;
    }

    // Runs inside JNI_OnLoad, so both hosts exist before Java can call another entry.
    void load(JavaVM& vm)
    {
        m_host = std::make_shared<host::jni::JavaHost>(vm);
        m_analytics = std::make_shared<host::jni::JavaAnalytics>(vm);
    }

    void start(const std::string& settingsFile)
    {
        // A second start replaces the running client, after shutting off its replies.
        stop();
        // An empty path, which a null Java string also becomes, gives default settings.
        m_client.emplace(settingsFile.empty() ? Settings() : Settings::load(settingsFile), engine::RuntimeOptions());
        host::install(m_host);
        host::install(m_analytics);
        // Opened before the launch, so replies that arrive while it runs are already let through.
        setOpen(true);
        m_client->launch();
    }

    void stop()
    {
        // The order matters: post holds the mutex for its whole delivery, so once this returns no
        // reply is under way, and none can start while the client is destroyed.
        setOpen(false);
        m_client.reset();
    }

    /// Null while no client runs. For the drawing thread.
    Client* client() { return m_client ? &*m_client : nullptr; }

    /// A reply that comes while no client runs is dropped.
    template <class... Args>
    void post(Args... args)
    {
        // The lock covers the delivery as well as the test of the flag; otherwise stop could run
        // between the two.
        const std::lock_guard lock(m_mutex);
        if (m_open)
            host::post(std::move(args)...);
    }

private:
    void setOpen(bool open)
    {
        const std::lock_guard lock(m_mutex);
        m_open = open;
    }

    std::shared_ptr<host::Host> m_host;
    std::shared_ptr<host::Analytics> m_analytics;
    // Used without the mutex, so it belongs to the drawing thread; other threads learn from m_open
    // whether replies are wanted.
    std::optional<Client> m_client;
    std::mutex m_mutex;
    bool m_open = false;
};

host::Identity identity(JNIEnv& env, jstring account, jstring headUrl, jstring nickName)
{
    return {toString(env, account), toString(env, headUrl), toString(env, nickName)};
}

} // namespace

// Java finds a native method by its exported name: nativeInit becomes
// Java_com_tarvo_hall_AppActivity_nativeInit. Renaming the package, class or method on one side
// alone breaks the link.
#define APP_ACTIVITY(name) JNICALL Java_com_tarvo_hall_AppActivity_##name

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    // The JavaVM pointer stays valid after this call, so the hosts can use it later from other
    // threads.
    Bridge::get().load(*vm);
    return JNI_VERSION_1_4;
}

/// The calling thread becomes the engine thread. Returns whether the client has started.
JNIEXPORT jboolean APP_ACTIVITY(nativeInit)(JNIEnv* env, jclass, jstring settingsFile)
{
    try {
        Bridge::get().start(toString(*env, settingsFile));
        return JNI_TRUE;
    } catch (const std::exception& error) {
        // The start may have thrown with the client built and replies already open, so stop undoes
        // both before Java hears of the failure.
        engine::logWarning(error.what());
        Bridge::get().stop();
        return JNI_FALSE;
    }
}

/// One frame. Returns whether the client wants more.
JNIEXPORT jboolean APP_ACTIVITY(nativeRender)(JNIEnv*, jclass)
{
    Client* client = Bridge::get().client();
    // While the director is not animating, the frame is skipped, yet the answer stays true until
    // the director has ended.
    if (client && engine::director().isAnimating())
        client->run(1);
    return client && !engine::director().hasEnded();
}

JNIEXPORT void APP_ACTIVITY(nativeOnPause)(JNIEnv*, jclass)
{
    // Before a start or after a stop there is no client, and the call does nothing.
    if (Client* client = Bridge::get().client())
        client->enterBackground();
}

JNIEXPORT void APP_ACTIVITY(nativeOnResume)(JNIEnv*, jclass)
{
    if (Client* client = Bridge::get().client())
        client->enterForeground();
}

JNIEXPORT void APP_ACTIVITY(nativeDestroy)(JNIEnv*, jclass)
{
    Bridge::get().stop();
}

JNIEXPORT void JNICALL Java_com_tarvo_utils_QVHelper_nativeDidPickImgFinish(JNIEnv* env, jclass, jstring path)
{
    // The jstring is valid only during this call, so its text is copied out before it is posted.
    Bridge::get().post(&Replies::nativeDidPickImgFinish, toString(*env, path));
}

JNIEXPORT void APP_ACTIVITY(nativeQuitApp)(JNIEnv*, jclass)
{
    Bridge::get().post(&Replies::nativeQuitApp);
}

JNIEXPORT void APP_ACTIVITY(UpdateConfirm)(JNIEnv*, jclass)
{
    Bridge::get().post(&Replies::UpdateConfirm);
}

JNIEXPORT void APP_ACTIVITY(WXLoginSuccess)(JNIEnv* env, jclass, jstring account, jstring headUrl, jstring nickName,
                                            jint gender)
{
    // The cast keeps the low eight bits: 1 stays 1, while 256 would become 0.
    Bridge::get().post(&Replies::WXLoginSuccess, identity(*env, account, headUrl, nickName), uint8_t(gender));
}

JNIEXPORT void APP_ACTIVITY(thirdLoginSuccess)(JNIEnv* env, jclass, jstring account, jstring headUrl, jstring nickName,
                                               jint method)
{
    Bridge::get().post(&Replies::thirdLoginSuccess, identity(*env, account, headUrl, nickName), uint8_t(method));
}

JNIEXPORT void APP_ACTIVITY(Login)(JNIEnv* env, jclass, jint /*unused*/, jstring account, jstring password,
                                   jstring nickName)
{
    Bridge::get().post(&Replies::Login,
                       host::Credentials{toString(*env, account), toString(*env, password), toString(*env, nickName)});
}

JNIEXPORT void APP_ACTIVITY(UserHeadChange)(JNIEnv* env, jclass, jstring path)
{
    Bridge::get().post(&Replies::UserHeadChange, toString(*env, path));
}

JNIEXPORT void APP_ACTIVITY(getPayTypeSuccess)(JNIEnv*, jclass)
{
    Bridge::get().post(&Replies::getPayTypeSuccess);
}

JNIEXPORT void APP_ACTIVITY(JFTPayResult)(JNIEnv*, jclass, jboolean paid)
{
    // A jboolean is an unsigned byte; the comparison turns any nonzero value into true.
    Bridge::get().post(&Replies::JFTPayResult, paid != JNI_FALSE);
}

JNIEXPORT void APP_ACTIVITY(zhifubaoResult)(JNIEnv*, jclass, jboolean paid)
{
    Bridge::get().post(&Replies::zhifubaoResult, paid != JNI_FALSE);
}

JNIEXPORT void APP_ACTIVITY(weixinResult)(JNIEnv*, jclass, jboolean paid)
{
    Bridge::get().post(&Replies::weixinResult, paid != JNI_FALSE);
}

} // extern "C"
