// PngWriter: wraps the pixels in a surface and hands them to IMG_SavePNG.
#include "render/gles/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

namespace eng::gles {

bool PngWriter::write(const std::string& path, int width, int height, const uint8_t* rgba, std::string* error) {
    // The surface only borrows the pixels; SDL never writes through it here.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved && error) *error = SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

}  // namespace eng::gles
