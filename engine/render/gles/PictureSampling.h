// How every picture texture is sampled, wherever it is made (the store, the
// upload thread, the driver's warm-up): clamped and without mipmaps, so
// pictures of any size work on GLES 2, and linear, as the pages' padding
// expects.
#pragma once
#include <GLES2/gl2.h>

namespace eng::gles {

// Sets the sampling of the texture bound to GL_TEXTURE_2D.
inline void setPictureSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace eng::gles
