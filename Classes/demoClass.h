// demoClass: the game's calls into the host activity. Each looks up a static
// method by class path, name and signature and calls it; a failed look-up
// skips the call. Results are never used.
#pragma once

class demoClass {
public:
    // Logs "Open Web View......", calls the host's getInstance, logs "Back Key Click".
    static void getInstance();
    static void VEKPromotion_ShowMoreButton();
    static void VEKPromotion_HideMoreButton();
    // mainScreenTrue / mainScreenFalse.
    static void VEKPromotion_ShowHomeScreenPopup(bool flag);
    static void ShowFullScreenAd();
};
