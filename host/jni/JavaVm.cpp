/*
 * Carries calls from C++ to static Java methods and turns Java strings into UTF-8. A CallScope
 * obtains the thread's JNIEnv and opens a frame for local references; JavaClass keeps a global
 * class reference and looks up method ids within such a scope. A Java failure ends as a logged
 * warning when the scope closes, so the scope has to outlive the calls made through it.
 */
#include "host/jni/JavaVm.h"

#include "engine/Log.h"

namespace host::jni {

namespace {

constexpr jint kLocalReferences = 16;

} // namespace

std::string toString(JNIEnv& env, jstring text)
{
    if (!text)
        return {};
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, jsize(units.size()), units.data());
    return engine::toUtf8(std::u16string(units.begin(), units.end()));
}

CallScope::CallScope(JavaVM& vm) : m_vm(vm)
{
    void* env = nullptr;
    // Only a thread attached here is detached again; a Java thread, or one inside an outer scope,
    // keeps its attachment.
    if (vm.GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED)
        m_attached = vm.AttachCurrentThread(&env, nullptr) == JNI_OK;
    m_env = static_cast<JNIEnv*>(env);
    if (m_env)
        m_env->PushLocalFrame(kLocalReferences);
}

CallScope::~CallScope()
{
    if (!m_env)
        return;
    if (m_env->ExceptionCheck()) {
        engine::logWarning("A call into the Java host failed");
        m_env->ExceptionClear();
    }
    m_env->PopLocalFrame(nullptr);
    if (m_attached)
        m_vm.DetachCurrentThread();
}

jvalue CallScope::argument(const std::string& text) const
{
    const std::u16string utf16 = engine::toUtf16(text);
    const std::vector<jchar> units(utf16.begin(), utf16.end());
    return {.l = m_env->NewString(units.data(), jsize(units.size()))};
}

JavaClass::JavaClass(JavaVM& vm, const char* name) : m_vm(&vm)
{
    const CallScope scope(vm);
    // FindClass gives a local reference that dies with the scope's frame, hence the global one.
    if (const jclass found = scope.env() ? scope.env()->FindClass(name) : nullptr)
        m_class = static_cast<jclass>(scope.env()->NewGlobalRef(found));
    else
        engine::logWarning(engine::format("The Java host has no class %s", name));
}

jmethodID JavaClass::find(const CallScope& scope, const char* method, const std::string& signature) const
{
    if (!m_class || !scope.env())
        return nullptr;
    const jmethodID id = scope.env()->GetStaticMethodID(m_class, method, signature.c_str());
    // The failed lookup leaves a Java exception pending, which the scope's destructor clears.
    if (!id)
        engine::logWarning(engine::format("The Java host has no method %s%s", method, signature.c_str()));
    return id;
}

} // namespace host::jni
