// NativeInterface: calls into the host platform by class path, static method
// name and type signature, and the platform's message box. The JNI library,
// the desktop host and unit tests each install their own implementation.
#pragma once
#include <memory>
#include <string>

namespace eng {

class NativeInterface {
public:
    virtual ~NativeInterface() = default;
    // Static method returning an object; the result is dropped. False when the
    // class or method cannot be found (the call is skipped).
    virtual bool callStaticObjectMethod(const std::string& classPath, const std::string& method,
                                        const std::string& signature) = 0;
    // Static void method.
    virtual bool callStaticVoidMethod(const std::string& classPath, const std::string& method,
                                      const std::string& signature) = 0;
    virtual void showMessageBox(const std::string& title, const std::string& text) = 0;

    static void install(std::shared_ptr<NativeInterface> impl);
    // Never null: without an installed implementation every look-up fails.
    static NativeInterface& current();
};

}  // namespace eng
