// demoClass: the game's outgoing calls into the host activity and the
// engine's activity class, by class path, method name and signature.
#include "demoClass.h"

#include "services/Log.h"
#include "services/NativeInterface.h"

namespace {

constexpr const char* kHostActivity = "com/morvanite/brindlewup/Brindlewup";
constexpr const char* kHostSignature = "()Lcom/morvanite/brindlewup/Brindlewup;";
constexpr const char* kEngineActivity = "com/quorvendale/engine/EngineActivity";

// The host activity's methods all return its instance, which is dropped.
void callHostActivity(const char* method) {
    eng::NativeInterface::current().callStaticObjectMethod(kHostActivity, method, kHostSignature);
}

}  // namespace

void demoClass::getInstance() {
    eng::log("Open Web View......");
    callHostActivity("getInstance");
    eng::log("Back Key Click");
}

void demoClass::VEKPromotion_ShowMoreButton() { callHostActivity("showMore"); }

void demoClass::VEKPromotion_HideMoreButton() { callHostActivity("hideMore"); }

void demoClass::VEKPromotion_ShowHomeScreenPopup(bool flag) {
    callHostActivity(flag ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd() {
    eng::NativeInterface::current().callStaticVoidMethod(kEngineActivity, "showInterstitialAd", "()V");
}
