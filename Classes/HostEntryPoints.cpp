// The host's entry points: each copies what it was given and hands the work
// to the main thread, so any host thread may call them.
#include "HostEntryPoints.h"

#include <string>

#include "Globals.h"
#include "ViewScaleText.h"
#include "services/Log.h"
#include "services/MainQueue.h"
#include "services/NativeInterface.h"
#include "services/UserSettings.h"

namespace {

constexpr const char* kAdAvailableKey = "isAdColonyAdAvailable";

void applyViewScale(const std::string& text) {
    ViewScaleText::Result n = ViewScaleText::parse(text);
    if (!n.ok) {
        // Bad text would otherwise shrink the splash to 1 % of its height. The
        // text itself is not echoed: it may hold anything, line breaks included.
        eng::log("View Scale ignored: the text %s", n.error.c_str());
        return;
    }
    IsScaleWithAnimation = true;
    ScalePixels = static_cast<float>(int64_t{n.value} - 1);
    eng::log("%d View Scale", n.value);
}

void storeAdAvailable(const char* message, bool available) {
    eng::NativeInterface::current().showMessageBox(message, message);
    eng::UserSettings::instance().setBool(kAdAvailableKey, available);
    eng::UserSettings::instance().flush();
}

}  // namespace

void Host_ScaleMyView(const char* text) {
    if (!text) return;
    std::string copy(text);
    eng::MainQueue::instance().post([copy] { applyViewScale(copy); });
}

void Host_isAdColonyAdAvailable() {
    eng::MainQueue::instance().post([] { storeAdAvailable("AdColony ad Available", true); });
}

void Host_AdColonyVideoShown() {
    eng::MainQueue::instance().post([] { storeAdAvailable("AdColony Video Compelte", false); });
}
