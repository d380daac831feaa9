#pragma once

#include <jni.h>

#include <string>
#include <type_traits>

namespace host::jni {

/// The text of a Java string, empty for null. Texts cross as UTF-16, because JNI's own UTF-8 mangles emoji.
std::string toString(JNIEnv& env, jstring text);

/// The calling thread's way into Java for one call: attaches a thread that Java does not know, frees the local
/// references made meanwhile, and lets no Java exception escape.
class CallScope {
public:
    explicit CallScope(JavaVM& vm);
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    /// Null when the thread could not be attached.
    JNIEnv* env() const { return m_env; }

    jvalue argument(const std::string& text) const;
    jvalue argument(bool value) const { return {.z = value}; }
    jvalue argument(int value) const { return {.i = value}; }
    jvalue argument(float value) const { return {.f = value}; }

private:
    JavaVM& m_vm;
    JNIEnv* m_env = nullptr;
    bool m_attached = false;
};

template <class Type>
inline constexpr const char* kTypeCode = nullptr;
template <>
inline constexpr const char* kTypeCode<void> = "V";
template <>
inline constexpr const char* kTypeCode<bool> = "Z";
template <>
inline constexpr const char* kTypeCode<int> = "I";
template <>
inline constexpr const char* kTypeCode<float> = "F";
template <>
inline constexpr const char* kTypeCode<std::string> = "Ljava/lang/String;";

/// A Java class whose static methods can be called from any thread. It is looked up while the library loads, when the
/// application's class loader is at hand, and stays for the life of the process.
class JavaClass {
public:
    JavaClass(JavaVM& vm, const char* name);

    /// The signature follows from the types. A missing class or method, or one that throws, gives an empty result.
    template <class Result = void, class... Args>
    Result call(const char* method, const Args&... args) const
    {
        const CallScope scope(*m_vm);
        const std::string signature = (std::string("(") + ... + kTypeCode<Args>)+")" + kTypeCode<Result>;
        const jmethodID id = find(scope, method, signature);
        if (!id)
            return Result();

        JNIEnv& env = *scope.env();
        const jvalue values[] = {scope.argument(args)..., {}};
        if constexpr (std::is_void_v<Result>) {
            env.CallStaticVoidMethodA(m_class, id, values);
        } else if constexpr (std::is_same_v<Result, bool>) {
            const bool result = env.CallStaticBooleanMethodA(m_class, id, values);
            return result && !env.ExceptionCheck();
        } else {
            const jobject result = env.CallStaticObjectMethodA(m_class, id, values);
            return env.ExceptionCheck() ? std::string() : toString(env, static_cast<jstring>(result));
        }
    }

private:
    jmethodID find(const CallScope& scope, const char* method, const std::string& signature) const;

    JavaVM* m_vm;
    jclass m_class = nullptr;
};

} // namespace host::jni
