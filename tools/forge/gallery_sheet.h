// asset-forge gallery sheets: screenshots of the game laid out side by side, labelled, for
// reviewing the art in the scenes it is used in (scripts/gallery).
#pragma once

namespace forge {

// asset-forge --sheet FILE.png --columns N [--title TEXT] PICTURE.png...
// Each picture is labelled with its file's stem, and its folder's name beneath; a picture
// that cannot be read keeps its cell, marked missing. Six rows a sheet: FILE-1.png,
// FILE-2.png, ... Returns the exit status.
int runGallerySheet(int argc, char** argv);

}  // namespace forge
