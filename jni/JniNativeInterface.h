// JniNativeInterface: the host calls of the phone build. Looks up a class by
// path and a static method by name and signature on every call, calls it,
// clears any pending Java exception and frees every local reference it made.
// A failed look-up skips the call.
#pragma once
#include <jni.h>

#include <string>

#include "services/NativeInterface.h"

class JniNativeInterface : public eng::NativeInterface {
public:
    // The VM handle kept from JNI_OnLoad.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* javaVM();
    // This thread's environment, attaching the thread (until it exits) if needed.
    static JNIEnv* currentEnv();

    bool callStaticObjectMethod(const std::string& classPath, const std::string& method,
                                const std::string& signature) override;
    bool callStaticVoidMethod(const std::string& classPath, const std::string& method,
                              const std::string& signature) override;
    // EngineActivity.showMessageBox(String title, String text).
    void showMessageBox(const std::string& title, const std::string& text) override;

    static constexpr const char* kEngineActivity = "com/quorvendale/engine/EngineActivity";

private:
    enum class Form { Object, Void };
    bool call(Form form, const std::string& classPath, const std::string& method, const std::string& signature);
};
