// EglOffscreenContext: an OpenGL ES 2 context with no display and no window,
// made through EGL (Mesa's surfaceless platform, or a pbuffer on the default
// display), drawing into a framebuffer object of the frame size.
#pragma once
#include <memory>
#include <string>

#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include "render/gles/UploadThread.h"

namespace eng::gles {

// A context sharing the textures of the EGL context current on this thread
// (a window's, made by the host), for an upload thread: current there with
// no surface, or on a pbuffer of its own. Null, with the reason in *error,
// when no EGL context is current or none can be made to share it.
std::unique_ptr<SharedGlContext> shareCurrentEglContext(std::string* error = nullptr);

class EglOffscreenContext {
public:
    // Null, with the reason in *error, when no context can be made.
    static std::unique_ptr<EglOffscreenContext> create(int width, int height, std::string* error);
    ~EglOffscreenContext();
    EglOffscreenContext(const EglOffscreenContext&) = delete;
    EglOffscreenContext& operator=(const EglOffscreenContext&) = delete;

    // Makes the context current on this thread with the frame buffer bound.
    bool makeCurrent();
    // Makes no context current on this thread, so another may take this one.
    void release();
    // A context sharing this one's textures, for another thread (an upload
    // thread); null, with the reason in *error, when none can be made.
    std::unique_ptr<SharedGlContext> makeShared(std::string* error = nullptr) const;
    int width() const { return width_; }
    int height() const { return height_; }
    GLuint framebuffer() const { return framebuffer_; }
    // "surfaceless" (Mesa's platform) or "default display": where the context was made.
    const char* platform() const { return surfaceless_ ? "surfaceless" : "default display"; }

private:
    EglOffscreenContext() = default;
    bool init(int width, int height, std::string* error);
    bool openDisplay(std::string* error);
    bool createFramebuffer(std::string* error);

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLConfig config_ = nullptr;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
    bool surfaceless_ = false;
    int width_ = 0, height_ = 0;
    GLuint framebuffer_ = 0, colorTexture_ = 0;
};

}  // namespace eng::gles
