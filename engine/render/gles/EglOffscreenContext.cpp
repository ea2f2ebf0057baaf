// EglOffscreenContext: display, config, context and the frame buffer object
// that headless runs and tests draw into.
#include "render/gles/EglOffscreenContext.h"

#include <cstdio>

#include <EGL/eglext.h>

namespace eng::gles {

namespace {

// The display stays initialised for the life of the process: it is shared by
// every context on it, initialising it again is allowed, and terminating it
// would unload the driver while its allocations still hang on it.
bool initializeDisplay(EGLDisplay display) { return eglInitialize(display, nullptr, nullptr) == EGL_TRUE; }

// Padding both strings with spaces matches whole names only, so a name that is merely the start of
// a longer one is not found. A null list, which eglQueryString returns on failure, counts as
// having no extensions.
bool hasExtension(const char* list, const std::string& name) {
    if (!list) return false;
    std::string all = std::string(" ") + list + " ";
    return all.find(" " + name + " ") != std::string::npos;
}

// eglGetError reports the thread's latest EGL call and resets the code, so this must run before
// any other EGL call. A code of 0x3001 after eglMakeCurrent reads "eglMakeCurrent failed (EGL
// error 0x3001)".
std::string eglErrorText(const char* what) {
    char code[16];
    snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

// A context of the same display and config in the share group of another;
// current with no surface where that is allowed, else on a pbuffer of its own.
class EglSharedContext : public SharedGlContext {
public:
    EglSharedContext(EGLDisplay display, EGLContext context, EGLSurface surface)
        : display_(display), context_(context), surface_(surface) {}
    ~EglSharedContext() override {
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
        eglDestroyContext(display_, context_);
    }
    bool makeCurrent() override { return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE; }
    void release() override {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglReleaseThread();
    }

private:
    EGLDisplay display_;
    EGLContext context_;
    EGLSurface surface_;
};

}  // namespace

std::unique_ptr<SharedGlContext> shareCurrentEglContext(std::string* error) {
    EGLDisplay display = eglGetCurrentDisplay();
    EGLContext current = eglGetCurrentContext();
    if (display == EGL_NO_DISPLAY || current == EGL_NO_CONTEXT) {
        if (error) *error = "no EGL context is current";
        return nullptr;
    }
    EGLint configId = 0, count = 0;
    EGLConfig config = nullptr;
    eglQueryContext(display, current, EGL_CONFIG_ID, &configId);
    const EGLint configAttributes[] = {EGL_CONFIG_ID, configId, EGL_NONE};
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
        if (error) *error = eglErrorText("eglChooseConfig (the current context's)");
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext shared = eglCreateContext(display, config, current, contextAttributes);
    if (shared == EGL_NO_CONTEXT) {
        if (error) *error = eglErrorText("eglCreateContext (shared)");
        return nullptr;
    }
    EGLSurface surface = EGL_NO_SURFACE;
    if (!hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
        if (surface == EGL_NO_SURFACE) {
            if (error) *error = eglErrorText("eglCreatePbufferSurface (shared)");
            eglDestroyContext(display, shared);
            return nullptr;
        }
    }
    return std::make_unique<EglSharedContext>(display, shared, surface);
}

std::unique_ptr<SharedGlContext> EglOffscreenContext::makeShared(std::string* error) const {
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext shared = eglCreateContext(display_, config_, context_, contextAttributes);
    if (shared == EGL_NO_CONTEXT) {
        if (error) *error = eglErrorText("eglCreateContext (shared)");
        return nullptr;
    }
    EGLSurface surface = EGL_NO_SURFACE;
    if (surface_ != EGL_NO_SURFACE) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(display_, config_, pbufferAttributes);
        if (surface == EGL_NO_SURFACE) {
            if (error) *error = eglErrorText("eglCreatePbufferSurface (shared)");
            eglDestroyContext(display_, shared);
            return nullptr;
        }
    }
    return std::make_unique<EglSharedContext>(display_, shared, surface);
}

// On success the new context is already current on the calling thread, with its frame buffer
// bound. On failure the unique_ptr destroys the half-built object, and the destructor frees
// whatever init had reached. The reason is collected locally, so the helpers can write through
// their error pointer even when the caller passes null.
std::unique_ptr<EglOffscreenContext> EglOffscreenContext::create(int width, int height, std::string* error) {
    std::string reason;
    std::unique_ptr<EglOffscreenContext> context(new EglOffscreenContext());
    if (width <= 0 || height <= 0) {
        reason = "frame size " + std::to_string(width) + "x" + std::to_string(height) + " is not drawable";
    } else if (context->init(width, height, &reason)) {
        return context;
    }
    if (error) *error = "cannot create an off-screen OpenGL ES 2 context: " + reason;
    return nullptr;
}

// Tries the surfaceless platform, then the default display. display_ is set only once a display
// has initialised, so the destructor can take EGL_NO_DISPLAY to mean that nothing was made.
bool EglOffscreenContext::openDisplay(std::string* error) {
    // Mesa's surfaceless platform needs neither an X server nor a render node's display.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        // An extension's entry point is looked up at run time, and a null result falls through to
        // the default display, as does a failed initialisation.
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY && initializeDisplay(display)) {
                display_ = display;
                surfaceless_ = true;
                return true;
            }
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && initializeDisplay(display)) {
        display_ = display;
        return true;
    }
    *error = eglErrorText("eglInitialize on the surfaceless platform and on the default display");
    return false;
}

bool EglOffscreenContext::init(int width, int height, std::string* error) {
    width_ = width;
    height_ = height;
    if (!openDisplay(error)) return false;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        *error = eglErrorText("eglBindAPI(EGL_OPENGL_ES_API)");
        return false;
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    const bool chosen = eglChooseConfig(display_, configAttributes, &config, 1, &count) && count > 0;
    config_ = config;
    if (!chosen) {
        *error = count == 0 ? std::string("no EGL config with OpenGL ES 2 and 8-bit RGBA")
                            : eglErrorText("eglChooseConfig");
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
    if (context_ == EGL_NO_CONTEXT) {
        *error = eglErrorText("eglCreateContext (OpenGL ES 2)");
        return false;
    }
    // We draw into our own frame buffer, so the surface only has to make the
    // context current: none at all where that is allowed, else a tiny pbuffer.
    if (!hasExtension(eglQueryString(display_, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface_ = eglCreatePbufferSurface(display_, config, pbufferAttributes);
        if (surface_ == EGL_NO_SURFACE) {
            *error = eglErrorText("eglCreatePbufferSurface");
            return false;
        }
    }
    if (!eglMakeCurrent(display_, surface_, surface_, context_)) {
        *error = eglErrorText("eglMakeCurrent");
        return false;
    }
    return createFramebuffer(error);
}

bool EglOffscreenContext::createFramebuffer(std::string* error) {
    // A side the driver cannot hold is refused here rather than handed to it:
    // GL says such a texture is an error, but not every driver copes (Mesa's
    // softpipe on 32-bit ARM overruns its stack on a side of 2^20).
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (width_ > maxSide || height_ > maxSide) {
        *error = "frame of " + std::to_string(width_) + "x" + std::to_string(height_) +
                 " is over the driver's largest texture side of " + std::to_string(maxSide) + " pixels";
        return false;
    }
    // A texture as colour buffer: RGBA8 render buffers are an extension in GLES 2.
    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        char code[16];
        snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(status));
        *error = "frame buffer of " + std::to_string(width_) + "x" + std::to_string(height_) +
                 " is incomplete (status " + code + ")";
        return false;
    }
    glViewport(0, 0, width_, height_);
    return true;
}

// A context can be current on one thread at a time, so GlesBackend's maker thread calls this
// before it ends; otherwise the drawing thread could not take the context over.
void EglOffscreenContext::release() { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }

bool EglOffscreenContext::makeCurrent() {
    // Frame after frame it is current already: EGL would look up and check
    // the display, the surfaces and the context again for nothing.
    const bool current = eglGetCurrentContext() == context_ && eglGetCurrentDisplay() == display_ &&
                         eglGetCurrentSurface(EGL_DRAW) == surface_ && eglGetCurrentSurface(EGL_READ) == surface_;
    if (!current && !eglMakeCurrent(display_, surface_, surface_, context_)) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

// Remembers what is current, switches to this context to delete its GL objects, then destroys the
// surface and context and restores the other one.
EglOffscreenContext::~EglOffscreenContext() {
    if (display_ == EGL_NO_DISPLAY) return;
    // Another context may be current (a host's, or a second one of ours): give it back afterwards.
    EGLContext previous = eglGetCurrentContext();
    EGLDisplay previousDisplay = eglGetCurrentDisplay();
    EGLSurface previousDraw = eglGetCurrentSurface(EGL_DRAW), previousRead = eglGetCurrentSurface(EGL_READ);
    // GL names can be deleted only in their own context. If it cannot be made current they are
    // skipped and go with the context.
    if (context_ != EGL_NO_CONTEXT && eglMakeCurrent(display_, surface_, surface_, context_)) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (colorTexture_) glDeleteTextures(1, &colorTexture_);
    }
    // A context that is still current is only marked for destruction, so it is let go first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    // If this context was itself the current one there is nothing to restore, as it has just been
    // destroyed.
    bool otherCurrent = previous != EGL_NO_CONTEXT && previous != context_;
    if (otherCurrent) eglMakeCurrent(previousDisplay, previousDraw, previousRead, previous);
    // eglReleaseThread also drops the thread's current context, so it runs only when none was
    // given back.
    if (!otherCurrent) eglReleaseThread();
}

}  // namespace eng::gles
