// GlesTextureStore: decode, rasterise and upload textures; free them when the
// engine lets them go.
#include "render/gles/GlesTextureStore.h"

#include "media/FontLibrary.h"
#include "media/Texture.h"
#include "services/Log.h"

namespace eng::gles {

namespace {

constexpr uint32_t kWhite = 0xffffffff;
constexpr uint32_t kMagenta = 0xff00ffff;  // as R, G, B, A bytes from the top

void setSampling() {
    // Clamped and without mipmaps, so pictures of any size work on GLES 2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlesTextureStore::GlesTextureStore(const ImageDecoder& decoder)
    : decoder_(decoder), fonts_(FontLibrary::shared()) {}

GlesTextureStore::~GlesTextureStore() = default;

GLuint GlesTextureStore::textureFor(const Texture* texture) {
    if (!texture) return sharedTexture(&white_, kWhite, 1);
    auto it = entries_.find(texture->id());
    if (it != entries_.end()) return it->second.name;
    GLuint name = 0;
    bool shared = false;
    if (texture->kind() == Texture::Kind::Placeholder) {
        name = sharedTexture(&placeholder_, kMagenta, Texture::kPlaceholderSize);
        shared = true;
    } else {
        name = upload(*texture);
        if (!name) {
            name = sharedTexture(&placeholder_, kMagenta, Texture::kPlaceholderSize);
            shared = true;
        }
    }
    entries_[texture->id()] = {name, shared};
    return name;
}

GLuint GlesTextureStore::upload(const Texture& texture) {
    bool isText = texture.kind() == Texture::Kind::Text;
    DecodedImage image;
    if (!(isText ? rasterise(texture, image) : decode(texture, image))) return 0;
    bool firstTime = reported_.insert(texture.id()).second;
    if (!isText && firstTime && (image.width != texture.pixelsWide() || image.height != texture.pixelsHigh())) {
        eng::log("picture %s decodes to %dx%d but its header says %dx%d; drawn stretched to %dx%d",
                 texture.name().c_str(), image.width, image.height, texture.pixelsWide(), texture.pixelsHigh(),
                 texture.pixelsWide(), texture.pixelsHigh());
    }
    return uploadImage(image);
}

bool GlesTextureStore::decode(const Texture& texture, DecodedImage& image) {
    std::string error;
    bool decoded = false;
    if (!texture.path().empty()) {
        decoded = decoder_.decodeFile(texture.path(), image, error);
    } else if (!texture.data().empty()) {
        decoded = decoder_.decode(texture.data().data(), texture.data().size(), image, error);
    } else {
        error = "no file and no data";
    }
    if (!decoded && reported_.insert(texture.id()).second) {
        eng::log("picture %s cannot be decoded (%s); drawing the placeholder", texture.name().c_str(), error.c_str());
    }
    return decoded;
}

bool GlesTextureStore::rasterise(const Texture& texture, DecodedImage& image) {
    // White, so the label's colour tints it through the vertex colour.
    if (!fonts_->draw(texture.text(), texture.fontPath(), texture.fontSize(), image)) {
        // Empty text, or text that cannot be drawn: a clear pixel, not the placeholder.
        image.width = image.height = 1;
        image.rgba.assign(4, 0);
    }
    return true;
}

GLuint GlesTextureStore::uploadImage(const DecodedImage& image) {
    // Rows go up top first, so v = 0 is the top of the picture as the queue expects.
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    setSampling();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    ++uploads_;
    return name;
}

GLuint GlesTextureStore::sharedTexture(GLuint* slot, uint32_t rgba, int size) {
    if (*slot) return *slot;
    std::vector<uint8_t> pixels(static_cast<std::size_t>(size) * size * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = static_cast<uint8_t>(rgba >> 24);
        pixels[i + 1] = static_cast<uint8_t>(rgba >> 16);
        pixels[i + 2] = static_cast<uint8_t>(rgba >> 8);
        pixels[i + 3] = static_cast<uint8_t>(rgba);
    }
    glGenTextures(1, slot);
    glBindTexture(GL_TEXTURE_2D, *slot);
    setSampling();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return *slot;
}

void GlesTextureStore::forget(uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    if (!it->second.shared) deleted_.push_back(it->second.name);
    entries_.erase(it);
}

void GlesTextureStore::flushDeleted() {
    if (deleted_.empty()) return;
    glDeleteTextures(static_cast<GLsizei>(deleted_.size()), deleted_.data());
    deleted_.clear();
}

void GlesTextureStore::destroyAll() {
    for (auto& entry : entries_) {
        if (!entry.second.shared) deleted_.push_back(entry.second.name);
    }
    entries_.clear();
    flushDeleted();
    GLuint shared[] = {white_, placeholder_};
    for (GLuint name : shared) {
        if (name) glDeleteTextures(1, &name);
    }
    white_ = placeholder_ = 0;
}

void GlesTextureStore::contextLost() {
    entries_.clear();
    deleted_.clear();
    white_ = placeholder_ = 0;
}

}  // namespace eng::gles
