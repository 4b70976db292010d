/*
 * Lets the engine call static Java methods by name and turns Java strings into UTF-8. Both public
 * methods of `JavaHost` end in `callStatic`, which finds the class and the method, converts the
 * arguments, makes the call and returns text. Each step that can throw is followed by
 * `dropException`, because most JNI calls are not allowed while an exception is pending. Failures
 * come back as an empty string.
 */
#include "host/jni/JavaHost.h"

#include <vector>

#include "engine/log/Log.h"
#include "host/jni/JavaClasses.h"

namespace lullamoor {

using namespace engine;

namespace {

/// Releases the local references made while it lives.
class LocalFrame {
public:
    // Asks for room for 8 references; a call with two arguments needs four here, for the class,
    // the arguments and the result. If the push fails there is no frame, and popping one would
    // take the caller's.
    explicit LocalFrame(JNIEnv& java) : java_(java), pushed_(java.PushLocalFrame(8) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (pushed_) java_.PopLocalFrame(nullptr);
    }

private:
    JNIEnv& java_;
    bool pushed_;
};

/// Whether there was one.
bool dropException(JNIEnv& java) {
    if (!java.ExceptionCheck()) return false;
    java.ExceptionClear();
    return true;
}

// `Utility` leaves the switch and shares the final return with any value outside the enum.
const char* pathOf(HostClass owner) {
    switch (owner) {
        case HostClass::Activity: return kActivityClass;
        case HostClass::BaseActivity: return kBaseActivityClass;
        case HostClass::GlView: return kViewClass;
        case HostClass::Utility: break;
    }
    return kUtilityClass;
}

}  // namespace

std::string textOf(JNIEnv& java, jstring string) {
    if (!string) return {};
    const LocalFrame frame(java);
    // Java does the encoding itself. JNI's own functions give a modified UTF-8 that writes U+1F600
    // as six bytes, while `getBytes` gives the standard four, F0 9F 98 80.
    const jmethodID getBytes =
        java.GetMethodID(java.GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes =
        static_cast<jbyteArray>(java.CallObjectMethod(string, getBytes, java.NewStringUTF("UTF-8")));
    // Checked before `bytes` is touched, as it is null after an exception.
    if (dropException(java)) return {};

    const jsize length = java.GetArrayLength(bytes);
    std::string text(length, '\0');
    java.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

std::string JavaHost::call(const HostMethod& method, const std::string& argument) {
    const char* owner = pathOf(method.owner);
    switch (method.signature) {
        // `argument` is passed on only for this signature; the others ignore it.
        case Signature::TakesText: return callStatic(owner, method.name, "(Ljava/lang/String;)V", {argument});
        case Signature::ReturnsText: return callStatic(owner, method.name, "()Ljava/lang/String;");
        case Signature::ReturnsActivity:
            return callStatic(owner, method.name, formatted("()L%s;", kActivityClass));
        case Signature::Void: break;
    }
    return callStatic(owner, method.name, "()V");
}

void JavaHost::showMessageBox(const std::string& title, const std::string& text) {
    callStatic(kUtilityClass, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V", {title, text});
}

std::string JavaHost::callStatic(const char* classPath, const char* name, const std::string& signature,
                                 std::initializer_list<std::string> arguments) {
    void* attached = nullptr;
    // Fails on a thread that is not attached to Java. The call is then skipped, not attached for.
    if (machine_.GetEnv(&attached, JNI_VERSION_1_4) != JNI_OK) return {};
    JNIEnv& java = *static_cast<JNIEnv*>(attached);
    const LocalFrame frame(java);

    const jclass owner = java.FindClass(classPath);
    if (dropException(java)) return {};
    const jmethodID method = java.GetStaticMethodID(owner, name, signature.c_str());
    if (dropException(java)) return {};

    // JNI does not check these against the signature, so the number and order of the arguments
    // must match it.
    std::vector<jvalue> values;
    for (const std::string& argument : arguments) {
        values.push_back({.l = java.NewStringUTF(argument.c_str())});
        if (dropException(java)) return {};
    }

    jobject result = nullptr;
    // The end of the signature picks the kind of call. An activity comes back as an object too,
    // but only a string is turned into text; the activity's reference is released with the frame.
    if (signature.ends_with(")V")) {
        java.CallStaticVoidMethodA(owner, method, values.data());
    } else {
        result = java.CallStaticObjectMethodA(owner, method, values.data());
    }
    if (dropException(java)) {
        logError("the host's %s threw an exception", name);
        return {};
    }
    return signature.ends_with(")Ljava/lang/String;") ? textOf(java, static_cast<jstring>(result)) : "";
}

}  // namespace lullamoor
