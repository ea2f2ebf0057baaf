// GlesRenderer: per frame, batch the queue, write its vertices into the one
// vertex buffer and issue one draw call per batch; textures come from the
// store on first use.
#include "render/gles/GlesRenderer.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "media/FontLibrary.h"
#include "media/PictureLoader.h"
#include "media/PngWriter.h"
#include "media/Texture.h"
#include "services/Log.h"
#include "render/gles/PictureSampling.h"

namespace eng::gles {

namespace {

// The engine has one destroy hook; every live renderer hears of each texture that goes.
std::vector<GlesRenderer*>& liveRenderers() {
    static std::vector<GlesRenderer*> renderers;
    return renderers;
}

constexpr std::size_t kMinVertexCapacity = 256;  // quads
// Pictures decoded ahead go up for about this long a frame (a millisecond:
// the frame stays far inside its 16, and a big background is up in a few).
constexpr double kAheadUploadMsPerFrame = 1.0;
// Released pictures' GPU copies are freed for about this long a frame.
constexpr double kDeleteMsPerFrame = 0.5;

// Under these factors a fragment of alpha 1 replaces what is there, colour
// and alpha alike, so an opaque run drawn with blending off gives the same
// pixels for less work.
bool opaqueSourceReplaces(BlendFunc blend) {
    return (blend.src == blend::SRC_ALPHA || blend.src == blend::ONE) && blend.dst == blend::ONE_MINUS_SRC_ALPHA;
}

std::vector<GLushort> quadIndices(std::size_t quads) {
    // Bottom-left, bottom-right, top-left, top-right: two triangles sharing the diagonal.
    std::vector<GLushort> indices(quads * 6);
    for (std::size_t q = 0; q < quads; ++q) {
        GLushort v = static_cast<GLushort>(q * 4);
        GLushort* i = &indices[q * 6];
        i[0] = v; i[1] = static_cast<GLushort>(v + 1); i[2] = static_cast<GLushort>(v + 2);
        i[3] = static_cast<GLushort>(v + 2); i[4] = static_cast<GLushort>(v + 1); i[5] = static_cast<GLushort>(v + 3);
    }
    return indices;
}

}  // namespace

GlesRenderer::GlesRenderer(int pageSize)
    : textures_(ImageDecoder::standard(), pageSize),
      placeFor_([this](const Texture* texture) -> const TexturePlace& { return textures_.placeFor(texture); }) {
    installFontMetrics();
    std::vector<GlesRenderer*>& renderers = liveRenderers();
    renderers.push_back(this);
    if (renderers.size() == 1) {
        Texture::setDestroyHook([](uint64_t id) {
            for (GlesRenderer* renderer : liveRenderers()) renderer->textures_.forget(id);
        });
    }
}

GlesRenderer::~GlesRenderer() {
    std::vector<GlesRenderer*>& renderers = liveRenderers();
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
    if (renderers.empty()) Texture::setDestroyHook(nullptr);
    destroyGlObjects();
}

bool GlesRenderer::ensureGlObjects(bool report) {
    if (program_.valid()) return true;
    if (failed_) return false;
    current_ = nullptr;  // a program made is current
    if (!program_.create(&error_)) {
        if (!report) return false;  // the first frame tries again and says why
        failed_ = true;
        eng::log("renderer: %s", error_.c_str());
        return false;
    }
    std::vector<GLushort> indices = quadIndices(QuadBatcher::kMaxQuadsPerChunk);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    vertexCapacity_ = 0;
    return true;
}

bool GlesRenderer::prepare() {
    if (!ensureGlObjects(false)) return false;
    warmDriver();
    textures_.preparePage();
    return true;
}

void GlesRenderer::warmDriver() {
    // Its own textures: the store is the main thread's. Pictures come in
    // sizes of any kind and of powers of two, which some drivers code apart.
    GLuint textures[2] = {0, 0};
    glGenTextures(2, textures);
    const int sizes[2] = {3, 4};
    const uint32_t pixels[16] = {};
    for (int i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        setPictureSampling();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sizes[i], sizes[i], 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    // One quad of two by two points in the corner; the first frame clears it.
    const QuadVertex quad[4] = {{0, 0, 0, 1, {255, 255, 255, 255}},
                                {2, 0, 1, 1, {255, 255, 255, 255}},
                                {0, 2, 0, 0, {255, 255, 255, 255}},
                                {2, 2, 1, 0, {255, 255, 255, 255}}};
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    useProgram(&program_, 640, 960);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    pointAttributesAt(0);
    glEnableVertexAttribArray(GlesQuadProgram::kPosition);
    glEnableVertexAttribArray(GlesQuadProgram::kTexCoord);
    glEnableVertexAttribArray(GlesQuadProgram::kColor);
    const BlendFunc blends[] = {BlendFunc::alpha(), BlendFunc::additive(), {blend::ONE, blend::ONE_MINUS_SRC_ALPHA}};
    for (GLuint texture : textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        for (BlendFunc b : blends) {
            glBlendFunc(b.src, b.dst);
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        }
        glDisable(GL_BLEND);  // as opaque pictures are drawn
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        glEnable(GL_BLEND);
    }
    glDisableVertexAttribArray(GlesQuadProgram::kPosition);
    glDisableVertexAttribArray(GlesQuadProgram::kTexCoord);
    glDisableVertexAttribArray(GlesQuadProgram::kColor);
    attributesOn_ = false;
    attributesAt_ = kNowhere;
    glDisable(GL_BLEND);
    glFinish();
    glDeleteTextures(2, textures);
    vertexCapacity_ = 0;  // the first frame sizes the buffer
}

void GlesRenderer::startUploads(std::unique_ptr<SharedGlContext> context) {
    textures_.setUploadThread(context ? std::make_unique<UploadThread>(std::move(context)) : nullptr);
}

void GlesRenderer::destroyGlObjects() {
    textures_.destroyAll();
    program_.destroy();
    straightProgram_.destroy();
    current_ = nullptr;
    attributesOn_ = false;
    attributesAt_ = kNowhere;
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    vertexBuffer_ = indexBuffer_ = 0;
    vertexCapacity_ = 0;
}

void GlesRenderer::contextRecreated() {
    // The old names belong to a context that no longer exists: nothing to delete.
    textures_.contextLost();
    program_.forget();
    straightProgram_.forget();
    current_ = nullptr;
    attributesOn_ = false;
    attributesAt_ = kNowhere;
    vertexBuffer_ = indexBuffer_ = 0;
    vertexCapacity_ = 0;
    failed_ = false;
    error_.clear();
    frameWidth_ = frameHeight_ = 0;
    ensureGlObjects();
}

void GlesRenderer::drawFrame(const RenderQueue& queue, Size designSize, int frameWidth, int frameHeight) {
    stats_ = RenderStats();
    stats_.droppedQuads = queue.droppedCount();
    const std::size_t lateBefore = textures_.latePictures();
    if (!ensureGlObjects()) return;
    const auto uploadStart = std::chrono::steady_clock::now();
    // After the uploads: the pages a scene change emptied there go in the same frame.
    textures_.uploadAhead(kAheadUploadMsPerFrame);
    textures_.flushDeleted(kDeleteMsPerFrame);
    stats_.aheadUploadMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - uploadStart).count();
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;

    glViewport(0, 0, frameWidth, frameHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (designSize.width > 0 && designSize.height > 0 && queue.size() > 0) {
        const std::size_t moves = textures_.pageMoves();
        textures_.beginFrame();
        batcher_.build(queue, placeFor_);
        // Pictures drawn together go onto one page where one has room for
        // them, and pictures batched before a page filled up were moved off
        // it: again, so the frame draws them from where they are now.
        textures_.keepDrawnTogether();
        if (textures_.pageMoves() != moves) batcher_.build(queue, placeFor_);
        designWidth_ = designSize.width;
        designHeight_ = designSize.height;
        useProgram(&program_, designWidth_, designHeight_);
        glEnable(GL_BLEND);
        glActiveTexture(GL_TEXTURE0);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        uploadVertices();
        if (!attributesOn_) {
            glEnableVertexAttribArray(GlesQuadProgram::kPosition);
            glEnableVertexAttribArray(GlesQuadProgram::kTexCoord);
            glEnableVertexAttribArray(GlesQuadProgram::kColor);
            attributesOn_ = true;
        }

        std::size_t batch = 0;
        for (std::size_t first = 0; first < queue.size(); first += QuadBatcher::kMaxQuadsPerChunk) {
            drawChunk(first, std::min(queue.size(), first + QuadBatcher::kMaxQuadsPerChunk), batch);
        }
        stats_.quads = queue.size();
    }
    // Bound to none between frames, so a texture the upload thread deletes
    // is not held alive by this context's binding until the next frame.
    glBindTexture(GL_TEXTURE_2D, 0);
    stats_.pictureBytes = textures_.residentBytes() + PictureLoader::instance().aheadBytes();
    stats_.latePictures = static_cast<int>(textures_.latePictures() - lateBefore);
}

void GlesRenderer::useStraight(bool straight) {
    if (straight && !straightProgram_.valid()) {
        std::string error;
        current_ = nullptr;  // a program made is current
        if (!straightProgram_.create(&error, GlesQuadProgram::Kind::Straight)) {
            eng::log("renderer: %s", error.c_str());  // drawn premultiplied instead
            straight = false;
        }
    }
    useProgram(straight ? &straightProgram_ : &program_, designWidth_, designHeight_);
}

void GlesRenderer::useProgram(GlesQuadProgram* program, float designWidth, float designHeight) {
    if (program == current_) {
        program->setWindow(designWidth, designHeight);
        return;
    }
    program->use(designWidth, designHeight);
    current_ = program;
}

void GlesRenderer::uploadVertices() {
    const std::vector<QuadVertex>& vertices = batcher_.vertices();
    const std::size_t quads = vertices.size() / 4;
    if (quads > vertexCapacity_) {
        // Half as much again as asked, so a scene that slowly grows (a burst
        // of particles) re-specifies the buffer a few times, not every frame.
        std::size_t capacity = std::max(quads + quads / 2, kMinVertexCapacity);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * 4 * sizeof(QuadVertex)), nullptr,
                     GL_DYNAMIC_DRAW);
        vertexCapacity_ = capacity;
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)),
                    vertices.data());
}

void GlesRenderer::pointAttributesAt(std::size_t firstQuad) {
    if (firstQuad == attributesAt_) return;
    attributesAt_ = firstQuad;
    // The 16-bit indices count from the chunk's first vertex.
    const std::size_t base = firstQuad * 4 * sizeof(QuadVertex);
    const GLsizei stride = sizeof(QuadVertex);
    glVertexAttribPointer(GlesQuadProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(QuadVertex, x)));
    glVertexAttribPointer(GlesQuadProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(QuadVertex, u)));
    glVertexAttribPointer(GlesQuadProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(base + offsetof(QuadVertex, color)));
}

void GlesRenderer::drawChunk(std::size_t firstQuad, std::size_t endQuad, std::size_t& batch) {
    const std::vector<QuadBatch>& batches = batcher_.batches();
    pointAttributesAt(firstQuad);
    GLuint boundTexture = 0;
    BlendFunc blend;
    bool first = true;
    for (; batch < batches.size() && batches[batch].firstQuad < endQuad; ++batch) {
        const QuadBatch& run = batches[batch];
        const GLuint texture = run.texture;
        if (first || texture != boundTexture) glBindTexture(GL_TEXTURE_2D, texture);
        if (first || run.blend != blend) glBlendFunc(run.blend.src, run.blend.dst);
        if (run.straight != (current_ == &straightProgram_)) useStraight(run.straight);
        const bool blending = !(run.opaque && opaqueSourceReplaces(run.blend));
        if (first || blending != blendingOn_) {
            if (blending) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
            blendingOn_ = blending;
        }
        boundTexture = texture;
        blend = run.blend;
        first = false;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>((run.firstQuad - firstQuad) * 6 * sizeof(GLushort)));
        ++stats_.drawCalls;
    }
}

bool GlesRenderer::saveScreenshot(const std::string& path) {
    if (frameWidth_ <= 0 || frameHeight_ <= 0) {
        eng::log("screenshot %s: no frame drawn yet", path.c_str());
        return false;
    }
    const int width = frameWidth_, height = frameHeight_;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> pixels(rowBytes * height);
    // Earlier errors are not the read-back's.
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) {
        eng::log("screenshot %s: the frame cannot be read back", path.c_str());
        return false;
    }
    // GL rows run bottom up; PNG rows top down. The frame is opaque, whatever
    // blending left in its alpha.
    std::vector<uint8_t> image(pixels.size());
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = &pixels[rowBytes * (height - 1 - y)];
        uint8_t* to = &image[rowBytes * y];
        for (std::size_t i = 0; i < rowBytes; i += 4) {
            to[i] = from[i]; to[i + 1] = from[i + 1]; to[i + 2] = from[i + 2]; to[i + 3] = 255;
        }
    }
    std::string error;
    bool saved = eng::PngWriter::write(path, width, height, image.data(), &error);
    if (!saved) eng::log("screenshot %s cannot be written (%s)", path.c_str(), error.c_str());
    return saved;
}

}  // namespace eng::gles
