// GlesTextureStore: decode, rasterise and upload textures; free them when the
// engine lets them go.
#include "render/gles/GlesTextureStore.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "media/Texture.h"
#include "render/gles/TtfFontCache.h"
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

GlesTextureStore::GlesTextureStore() : fonts_(TtfFontCache::shared()) {}

GlesTextureStore::~GlesTextureStore() = default;

GLuint GlesTextureStore::textureFor(const Texture* texture) {
    if (!texture) return sharedTexture(&white_, kWhite, 1);
    auto it = entries_.find(texture->id());
    if (it != entries_.end()) return it->second.name;
    GLuint name = 0;
    bool shared = false;
    std::size_t bytes = 0;
    if (texture->kind() == Texture::Kind::Placeholder) {
        name = sharedTexture(&placeholder_, kMagenta, Texture::kPlaceholderSize);
        shared = true;
    } else {
        name = upload(*texture, &bytes);
        if (!name) {
            name = sharedTexture(&placeholder_, kMagenta, Texture::kPlaceholderSize);
            shared = true;
        }
    }
    entries_[texture->id()] = {name, shared, bytes};
    residentBytes_ += bytes;
    return name;
}

GLuint GlesTextureStore::upload(const Texture& texture, std::size_t* bytes) {
    bool isText = texture.kind() == Texture::Kind::Text;
    SDL_Surface* surface = isText ? rasterise(texture) : decode(texture);
    if (!surface) return 0;
    bool firstTime = reported_.insert(texture.id()).second;
    if (!isText && firstTime && (surface->w != texture.pixelsWide() || surface->h != texture.pixelsHigh())) {
        eng::log("picture %s decodes to %dx%d but its header says %dx%d; drawn stretched to %dx%d",
                 texture.name().c_str(), surface->w, surface->h, texture.pixelsWide(), texture.pixelsHigh(),
                 texture.pixelsWide(), texture.pixelsHigh());
    }
    GLuint name = uploadSurface(surface, bytes);
    SDL_FreeSurface(surface);
    return name;
}

SDL_Surface* GlesTextureStore::decode(const Texture& texture) {
    SDL_Surface* decoded = nullptr;
    if (!texture.path().empty()) {
        decoded = IMG_Load(texture.path().c_str());
    } else if (!texture.data().empty()) {
        SDL_RWops* stream = SDL_RWFromConstMem(texture.data().data(), static_cast<int>(texture.data().size()));
        decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    } else {
        SDL_SetError("no file and no data");
    }
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (decoded) SDL_FreeSurface(decoded);
    if (!rgba && reported_.insert(texture.id()).second) {
        eng::log("picture %s cannot be decoded (%s); drawing the placeholder", texture.name().c_str(),
                 SDL_GetError());
    }
    return rgba;
}

SDL_Surface* GlesTextureStore::rasterise(const Texture& texture) {
    TTF_Font* font = fonts_->font(texture.fontPath(), texture.fontSize());
    // White, so the label's colour tints it through the vertex colour.
    SDL_Surface* text = font && !texture.text().empty()
                            ? TTF_RenderUTF8_Blended(font, texture.text().c_str(), SDL_Color{255, 255, 255, 255})
                            : nullptr;
    SDL_Surface* rgba = text ? SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (text) SDL_FreeSurface(text);
    if (!rgba) {
        // Empty text, or text that cannot be drawn: a clear pixel, not the placeholder.
        rgba = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        if (rgba) SDL_FillRect(rgba, nullptr, 0);
    }
    return rgba;
}

GLuint GlesTextureStore::uploadSurface(SDL_Surface* surface, std::size_t* bytes) {
    // Rows go up top first, so v = 0 is the top of the picture as the queue expects.
    std::vector<uint8_t> packed;
    const void* pixels = surface->pixels;
    int rowBytes = surface->w * 4;
    if (surface->pitch != rowBytes) {
        packed.resize(static_cast<std::size_t>(rowBytes) * surface->h);
        for (int y = 0; y < surface->h; ++y) {
            SDL_memcpy(&packed[static_cast<std::size_t>(y) * rowBytes],
                       static_cast<const uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                       rowBytes);
        }
        pixels = packed.data();
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    setSampling();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    ++uploads_;
    *bytes = static_cast<std::size_t>(rowBytes) * surface->h;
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
    residentBytes_ -= it->second.bytes;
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
    residentBytes_ = 0;
    flushDeleted();
    GLuint shared[] = {white_, placeholder_};
    for (GLuint name : shared) {
        if (name) glDeleteTextures(1, &name);
    }
    white_ = placeholder_ = 0;
}

void GlesTextureStore::contextLost() {
    entries_.clear();
    residentBytes_ = 0;
    deleted_.clear();
    white_ = placeholder_ = 0;
}

}  // namespace eng::gles
