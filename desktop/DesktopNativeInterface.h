// DesktopNativeInterface: the host platform as the desktop plays it. Answers
// the class paths, static methods and signatures the phone's host activity
// has; every answered call is traced as `host <method>`. The message box is
// traced as `messagebox <title> | <text>` and shown by the presenter, if any.
#pragma once
#include <functional>
#include <string>

#include "services/NativeInterface.h"

class DesktopNativeInterface : public eng::NativeInterface {
public:
    // Shows a message box without blocking the caller (the window host's).
    using Presenter = std::function<void(const std::string& title, const std::string& text)>;

    static constexpr const char* kActivityClass = "com/morvanite/brindlewup/Brindlewup";
    static constexpr const char* kActivitySignature = "()Lcom/morvanite/brindlewup/Brindlewup;";
    static constexpr const char* kEngineClass = "com/quorvendale/engine/EngineActivity";

    explicit DesktopNativeInterface(Presenter presenter = nullptr) : presenter_(std::move(presenter)) {}

    bool callStaticObjectMethod(const std::string& classPath, const std::string& method,
                                const std::string& signature) override;
    bool callStaticVoidMethod(const std::string& classPath, const std::string& method,
                              const std::string& signature) override;
    void showMessageBox(const std::string& title, const std::string& text) override;

private:
    Presenter presenter_;
};
