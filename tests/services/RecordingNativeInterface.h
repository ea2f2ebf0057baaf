// RecordingNativeInterface: a host for unit tests that keeps every call it
// gets; look-ups of listed missing methods fail the way a real host's would.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "services/NativeInterface.h"

class RecordingNativeInterface : public eng::NativeInterface {
public:
    struct Call {
        std::string form;  // "object", "void" or "messagebox"
        std::string classPath, method, signature;
        bool operator==(const Call& o) const {
            return form == o.form && classPath == o.classPath && method == o.method && signature == o.signature;
        }
    };

    bool callStaticObjectMethod(const std::string& classPath, const std::string& method,
                                const std::string& signature) override {
        return record("object", classPath, method, signature);
    }
    bool callStaticVoidMethod(const std::string& classPath, const std::string& method,
                              const std::string& signature) override {
        return record("void", classPath, method, signature);
    }
    void showMessageBox(const std::string& title, const std::string& text) override {
        calls.push_back({"messagebox", "", title, text});
    }

    std::vector<Call> calls;       // every call, found or not
    std::set<std::string> missing;  // method names whose look-up fails

private:
    bool record(const char* form, const std::string& classPath, const std::string& method,
                const std::string& signature) {
        calls.push_back({form, classPath, method, signature});
        return missing.count(method) == 0;
    }
};
