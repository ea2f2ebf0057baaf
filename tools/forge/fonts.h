// asset-forge fonts: the pack's fonts are not drawn but copied from the Debian packages the
// manifest names, each with its package's licence beside it.
#pragma once

#include <string>
#include <vector>

#include "../common/manifest.h"

namespace forge {

constexpr const char* kFontRoot = "/usr/share/fonts/truetype";  // where FILE of "font PACKAGE FILE" lies
constexpr const char* kDocRoot = "/usr/share/doc";              // PACKAGE/copyright

// Copies each font entry of kind "font" to OUT/fonts/NAME and its licence to
// OUT/fonts/PACKAGE.copyright (entries of other kinds are left alone). False, with the
// reason in error, at the first file that is not there or cannot be written.
bool copyFonts(const std::vector<const bw::assets::Entry*>& fonts, const std::string& out, std::string& error);

}  // namespace forge
