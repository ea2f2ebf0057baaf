// ParticlePlist: parses a particle-designer property list (XML) into emitter
// settings, the texture's file name and the embedded picture (base64 of gzip
// or zlib data, inflated with a size bound). Pure: no files, no logging.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "media/ParticleSystem.h"

namespace eng {

struct ParticlePlist {
    ParticleSystem::Settings settings;  // emissionRate filled in (total / life when not given)
    Vec2 sourcePosition;                // where the file places the emitter
    std::string textureFileName;
    std::vector<uint8_t> textureImage;  // decoded "textureImageData"; empty when absent
    int textureWidth = 0, textureHeight = 0;  // from the embedded picture's header

    static constexpr unsigned kMaxParticles = 100000;
    static constexpr std::size_t kMaxEmbeddedImageBytes = 8u << 20;  // bytes after inflating

    // True and fills `out`; false with a one-line reason in `error`.
    static bool parse(const std::string& text, ParticlePlist& out, std::string& error);
};

}  // namespace eng
