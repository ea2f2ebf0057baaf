// DesktopNativeInterface: a table of the host's static methods; anything else
// is a failed look-up, as on the phone, and the call is skipped.
#include "DesktopNativeInterface.h"


#include "services/Log.h"
#include "services/Trace.h"

namespace {

// Decides which static host calls the desktop answers by looking them up in a fixed table. Both
// call methods go through answer() and differ only in the return kind they pass. A match runs no
// host code: it emits a trace line and returns true, while a miss is logged and returns false.
// Message boxes bypass the table and go to the trace, then to the presenter.
struct HostMethod {
    const char* classPath;
    const char* name;
    const char* signature;
    bool returnsObject;
};

// The return kind stands in both the signature and the flag, so a new row must keep the two in
// agreement.
constexpr HostMethod kMethods[] = {
    {DesktopNativeInterface::kActivityClass, "getInstance", DesktopNativeInterface::kActivitySignature, true},
    {DesktopNativeInterface::kActivityClass, "showMore", DesktopNativeInterface::kActivitySignature, true},
    {DesktopNativeInterface::kActivityClass, "hideMore", DesktopNativeInterface::kActivitySignature, true},
    {DesktopNativeInterface::kActivityClass, "mainScreenTrue", DesktopNativeInterface::kActivitySignature, true},
    {DesktopNativeInterface::kActivityClass, "mainScreenFalse", DesktopNativeInterface::kActivitySignature, true},
    {DesktopNativeInterface::kEngineClass, "showInterstitialAd", "()V", false},
};

bool answer(const std::string& classPath, const std::string& method, const std::string& signature,
            bool returnsObject) {
    for (const HostMethod& m : kMethods) {
        // All four fields must match: showInterstitialAd with "()V" asked for through
        // callStaticObjectMethod passes true against the row's false, and so fails.
        if (classPath == m.classPath && method == m.name && signature == m.signature &&
            returnsObject == m.returnsObject) {
            eng::trace::emit("host", method);
            return true;
        }
    }
    eng::log("host: no static %s method %s.%s%s", returnsObject ? "object" : "void", classPath.c_str(),
             method.c_str(), signature.c_str());
    return false;
}

}  // namespace

bool DesktopNativeInterface::callStaticObjectMethod(const std::string& classPath, const std::string& method,
                                                    const std::string& signature) {
    return answer(classPath, method, signature, true);
}

bool DesktopNativeInterface::callStaticVoidMethod(const std::string& classPath, const std::string& method,
                                                  const std::string& signature) {
    return answer(classPath, method, signature, false);
}

void DesktopNativeInterface::showMessageBox(const std::string& title, const std::string& text) {
    // Traced before the presenter is checked, so a run without one still records the box.
    eng::trace::emit("messagebox", title + " | " + text);
    if (presenter_) presenter_(title, text);
}
