// Texture: picture records with process-unique ids and the renderer's destroy hook.
#include "media/Texture.h"

#include <atomic>

namespace eng {

namespace {

// Makes the reference-counted picture records and stamps each with an id from an atomic counter.
// The other factories build on createImage, then change what differs for their kind. When a record
// dies, its id goes to the one shared hook.
std::atomic<uint64_t> nextId{1};

// Built on first call, so setting a hook during static initialisation is not too early.
Texture::DestroyHook& destroyHook() {
    static Texture::DestroyHook hook;
    return hook;
}

}  // namespace

Texture* Texture::createImage(const std::string& name, const std::string& path, int width, int height) {
    Texture* t = new Texture();
    t->id_ = nextId++;
    t->kind_ = Kind::Image;
    t->name_ = name;
    t->path_ = path;
    t->width_ = width;
    t->height_ = height;
    t->autorelease();
    return t;
}

Texture* Texture::createImageData(const std::string& name, std::vector<uint8_t> bytes, int width, int height) {
    Texture* t = createImage(name, "", width, height);
    t->data_ = std::move(bytes);
    return t;
}

Texture* Texture::createPlaceholder(const std::string& name) {
    Texture* t = createImage(name, "", kPlaceholderSize, kPlaceholderSize);
    t->kind_ = Kind::Placeholder;
    return t;
}

Texture* Texture::createText(const std::string& text, const std::string& fontPath, float fontSize, int width,
                             int height) {
    // The font path travels in path_, which fontPath() reads back.
    Texture* t = createImage(text, fontPath, width, height);
    t->kind_ = Kind::Text;
    t->text_ = text;
    t->fontSize_ = fontSize;
    return t;
}

void Texture::setDestroyHook(DestroyHook hook) { destroyHook() = std::move(hook); }

Texture::~Texture() {
    // Calling an empty std::function throws, hence the test.
    if (destroyHook()) destroyHook()(id_);
}

}  // namespace eng
