// TexturePlace: where a texture's picture is drawn from, as the texture store
// hands it to the batcher: the GL texture and the part of it the picture
// covers (the picture's coordinates 0..1 map to u0 + u * uSpan, v0 + v * vSpan).
#pragma once

namespace eng::gles {

struct TexturePlace {
    unsigned name = 0;  // the GL texture
    float u0 = 0, v0 = 0, uSpan = 1, vSpan = 1;
    bool premultiplied = false;  // on a page: colours multiplied by their alpha
    bool opaque = false;         // alpha 255 at every pixel
};

}  // namespace eng::gles
