// Fuzz target: the particle property-list parser (XML, numbers, base64, zlib).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "media/ParticlePlist.h"

// Parses the bytes once and aborts when the result breaks the parser's contract: a reason exactly
// on failure, and a particle count within its limits on success.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    eng::ParticlePlist plist;
    std::string error;
    bool ok = eng::ParticlePlist::parse(text, plist, error);
    if (ok != error.empty()) std::abort();
    if (!ok && error.find('\n') != std::string::npos) std::abort();  // one-line reasons
    if (ok && (plist.settings.totalParticles < 1 || plist.settings.totalParticles > eng::ParticlePlist::kMaxParticles))
        std::abort();
    // Checked after a failed parse too, so a rejected input must not leave an oversized image
    // behind.
    if (plist.textureImage.size() > eng::ParticlePlist::kMaxEmbeddedImageBytes) std::abort();
    return 0;
}
