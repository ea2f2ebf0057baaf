// JniNativeInterface: look-up, call and clean-up of static host methods.
#include "JniNativeInterface.h"

#include <atomic>

#include "services/Log.h"

namespace {

// Calls static Java methods from C++ on whatever thread asks. The VM pointer stored at load time
// gives each call its thread's JNIEnv, attaching the thread if needed; an attached thread is
// detached again when it ends. Calls by name check the signature's return type, then look up class
// and method, and a failed look-up clears its exception and gives up quietly. Text for the message
// box goes through UTF-16.
std::atomic<JavaVM*> g_vm{nullptr};

// Detaches, at thread exit, a thread this library attached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        // Stays null for threads that Java created or others attached, which must not be detached
        // here.
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

// A Java exception must not stay pending once we return to Java.
bool clearException(JNIEnv* env, const char* during) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    eng::log("JNI: %s threw; the exception was cleared", during);
    return true;
}

// The return type a signature declares must match the call form; calling a
// method in the wrong form is undefined in JNI.
bool formMatches(const std::string& signature, bool object) {
    // For "()V" close is 1, the kind is 'V' and close + 2 equals the size 3, so the void form
    // fits; "()Vx" is refused for the extra character.
    std::size_t close = signature.find(')');
    if (signature.empty() || signature[0] != '(' || close == std::string::npos || close + 1 >= signature.size())
        return false;
    char kind = signature[close + 1];
    return object ? (kind == 'L' || kind == '[') : (kind == 'V' && close + 2 == signature.size());
}

// UTF-8 to UTF-16 for NewString; a bad byte becomes U+FFFD. NewStringUTF
// would need modified UTF-8, which arbitrary text is not.
std::u16string toUtf16(const std::string& text) {
    static const char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};  // shortest form per length
    std::u16string out;
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        char32_t code = 0xFFFD;
        std::size_t length = 1;
        // The number of continuation bytes the lead byte announces; 4 marks a byte that cannot
        // start a character, such as 0x80 or 0xFF.
        std::size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
        if (extra == 0) {
            code = lead;
        } else if (extra < 4 && i + extra < text.size()) {
            // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
            // continuation bytes.
            char32_t value = lead & (0x3F >> extra);
            bool ok = true;
            for (std::size_t k = 1; k <= extra; ++k) {
                unsigned char next = static_cast<unsigned char>(text[i + k]);
                ok = ok && (next & 0xC0) == 0x80;
                value = (value << 6) | (next & 0x3F);
            }
            // Refuses overlong forms, surrogates and values past U+10FFFF. C0 80, for example,
            // decodes to 0, below the 0x80 a two-byte form needs. After a refusal length stays 1,
            // so reading resumes at the very next byte and no valid character after a bad one is
            // swallowed.
            if (ok && value >= kSmallest[extra] && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF)) {
                code = value;
                length = extra + 1;
            }
        }
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into 0xD83D and 0xDE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
        i += length;
    }
    return out;
}

jstring newString(JNIEnv* env, const std::string& text) {
    std::u16string utf16 = toUtf16(text);
    // The length is passed explicitly, so zero characters inside the text survive. The result is a
    // local reference the caller must delete, or null with an exception pending.
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
}

}  // namespace

void JniNativeInterface::setJavaVM(JavaVM* vm) { g_vm = vm; }

JavaVM* JniNativeInterface::javaVM() { return g_vm; }

JNIEnv* JniNativeInterface::currentEnv() {
    JavaVM* vm = g_vm;
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (got == JNI_OK) return env;
    // Only a detached thread can be helped by attaching; any other failure, such as an unsupported
    // version, ends here.
    if (got != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    // Arms the detach at thread exit. Later calls on this thread find the env through GetEnv and
    // do not attach again.
    t_attached.vm = vm;
    return env;
}

bool JniNativeInterface::call(Form form, const std::string& classPath, const std::string& method,
                              const std::string& signature) {
    const bool object = form == Form::Object;
    // Tested before a thread is attached or a class looked up, so a mismatch touches no JNI state.
    if (!formMatches(signature, object)) {
        eng::log("JNI: %s%s cannot be called in the %s form; skipped", method.c_str(), signature.c_str(),
                 object ? "object" : "void");
        return false;
    }
    JNIEnv* env = currentEnv();
    if (!env) return false;
    // A failed look-up leaves NoClassDefFoundError or NoSuchMethodError pending.
    jclass cls = env->FindClass(classPath.c_str());
    if (!cls) {
        env->ExceptionClear();
        return false;
    }
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (!id) {
        env->ExceptionClear();
        env->DeleteLocalRef(cls);
        return false;
    }
    if (object) {
        jobject result = env->CallStaticObjectMethod(cls, id);
        clearException(env, method.c_str());
        // The returned object is not used. A natively attached thread has no Java frame to free
        // local references on return, so they are deleted by hand here and below.
        if (result) env->DeleteLocalRef(result);
    } else {
        env->CallStaticVoidMethod(cls, id);
        clearException(env, method.c_str());
    }
    env->DeleteLocalRef(cls);
    // True means the method was found and called, even if it threw.
    return true;
}

bool JniNativeInterface::callStaticObjectMethod(const std::string& classPath, const std::string& method,
                                                const std::string& signature) {
    return call(Form::Object, classPath, method, signature);
}

bool JniNativeInterface::callStaticVoidMethod(const std::string& classPath, const std::string& method,
                                              const std::string& signature) {
    return call(Form::Void, classPath, method, signature);
}

void JniNativeInterface::showMessageBox(const std::string& title, const std::string& text) {
    JNIEnv* env = currentEnv();
    if (!env) return;
    jclass cls = env->FindClass(kEngineActivity);
    if (!cls) {
        env->ExceptionClear();
        return;
    }
    jmethodID id = env->GetStaticMethodID(cls, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (!id) {
        env->ExceptionClear();
        env->DeleteLocalRef(cls);
        return;
    }
    jstring jTitle = newString(env, title);
    // If the first string fails an exception is pending, and NewString must not be called again in
    // that state. The clearException below covers this case as well as a throw from the method
    // itself.
    jstring jText = jTitle ? newString(env, text) : nullptr;
    if (jTitle && jText) env->CallStaticVoidMethod(cls, id, jTitle, jText);
    clearException(env, "showMessageBox");
    if (jText) env->DeleteLocalRef(jText);
    if (jTitle) env->DeleteLocalRef(jTitle);
    env->DeleteLocalRef(cls);
}
