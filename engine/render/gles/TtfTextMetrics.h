// TtfTextMetrics: label sizes measured with SDL2_ttf, the same fonts the
// renderer rasterises, so a label's box is the size of its drawn text.
#pragma once
#include <memory>

#include "media/Label.h"

namespace eng::gles {

class TtfFontCache;

class TtfTextMetrics : public TextMetrics {
public:
    TtfTextMetrics();
    Size measure(const std::string& text, const std::string& fontPath, float fontSize) override;

private:
    std::shared_ptr<TtfFontCache> fonts_;
};

// Makes TtfTextMetrics the engine's text metrics; hosts call it before making labels.
void installTextMetrics();

}  // namespace eng::gles
