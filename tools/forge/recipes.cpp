// asset-forge: the table of recipes by kind, and the helpers that read a kind's arguments.
#include "recipes.h"

namespace forge {

// Built on the first call. C++ guards the initialisation of a local static, which matters because
// makePack's workers get here at the same time.
const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> table = [] {
        std::map<std::string, Recipe> m;
        registerScenes(m);
        registerAnimalCloseups(m);
        registerAnimalScenes(m);
        registerWardIcons(m);
        registerWardInjuries(m);
        registerWardProps(m);
        registerWardPickers(m);
        registerDentist(m);
        registerDentistRoom(m);
        registerBloodPressureMeter(m);
        registerStomach(m);
        return m;
    }();
    return table;
}

// The fallback is static so that the returned reference stays valid.
const std::string& arg(const Args& a, size_t i) {
    static const std::string empty;
    return i < a.size() ? a[i] : empty;
}

// stoi reads leading digits, so "12px" gives 12; text without a number, or one too large, gives
// the fallback.
int argi(const Args& a, size_t i, int fallback) {
    if (i >= a.size()) return fallback;
    try {
        return std::stoi(a[i]);
    } catch (...) {
        return fallback;
    }
}

}  // namespace forge
