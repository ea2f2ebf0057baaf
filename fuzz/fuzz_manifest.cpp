// libFuzzer target: the asset manifest reader (tools/common/manifest.h) on arbitrary text.
#include "manifest.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Parses the input as a manifest and, when that succeeds, derives the candidate files and the
// output name of each entry, so both helpers also run on whatever the parser accepts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bw::assets::Manifest m;
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (bw::assets::parseManifest(text, m, error)) {
        for (const auto& e : m.entries) {
            (void)bw::assets::candidateFiles(e);
            (void)bw::assets::forgeOutputName(e);
        }
    }
    return 0;
}
