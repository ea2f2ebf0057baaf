// asset-forge pack: making the manifest's files, each written to a temporary name and renamed
// into place, by a pool of threads.
#pragma once

#include <string>
#include <vector>

#include "../common/manifest.h"
#include "contact_sheet.h"

namespace forge {

struct PackSources {
    std::string particles;  // folder of the particle descriptions
    std::string out;        // folder the pack is written to
};

// Makes every entry (pictures drawn, sounds synthesised, particle descriptions copied) with
// `threads` threads. With thumbs non-null, thumbs[i] gets entry i's thumbnail when it is a
// picture. On the first failure no new entry starts, the reason goes to stderr and the
// result is false.
bool makePack(const std::vector<const bw::assets::Entry*>& entries, const PackSources& sources, unsigned threads,
              std::vector<Thumb>* thumbs);

bool hasSuffix(const std::string& s, const std::string& suffix);

}  // namespace forge
