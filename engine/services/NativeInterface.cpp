// NativeInterface: the installed host implementation, or one that finds
// nothing, so calls made before a host is installed are skipped.
#include "services/NativeInterface.h"

namespace eng {

namespace {

class NoHost : public NativeInterface {
public:
    bool callStaticObjectMethod(const std::string&, const std::string&, const std::string&) override {
        return false;
    }
    bool callStaticVoidMethod(const std::string&, const std::string&, const std::string&) override {
        return false;
    }
    void showMessageBox(const std::string&, const std::string&) override {}
};

std::shared_ptr<NativeInterface>& installed() {
    static std::shared_ptr<NativeInterface> impl = std::make_shared<NoHost>();
    return impl;
}

}  // namespace

void NativeInterface::install(std::shared_ptr<NativeInterface> impl) {
    installed() = impl ? std::move(impl) : std::make_shared<NoHost>();
}

NativeInterface& NativeInterface::current() { return *installed(); }

}  // namespace eng
