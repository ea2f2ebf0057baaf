// Sprite: one picture by file name, drawn as one textured quad. The content
// size follows the picture; flip mirrors the picture inside its box.
#include "media/Sprite.h"

#include "core/RenderQueue.h"
#include "media/Texture.h"
#include "media/TextureCache.h"

namespace eng {

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

Sprite* Sprite::create(const std::string& fileName) {
    auto* sprite = new Sprite;
    sprite->initWithFile(fileName);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create() {
    auto* sprite = new Sprite;
    sprite->init();
    sprite->autorelease();
    return sprite;
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
    if (!init()) return false;
    setTexture(fileName);
    return true;
}

void Sprite::setTexture(const std::string& fileName) { setTexture(TextureCache::instance().addImage(fileName)); }

void Sprite::setTexture(Texture* texture) {
    texture_ = RefPtr<Texture>(texture);
    setContentSize(texture ? texture->contentSize() : Size());
}

const std::string& Sprite::fileName() const {
    static const std::string none;
    return texture_ ? texture_->name() : none;
}

std::string Sprite::dumpName() const { return fileName(); }

void Sprite::draw(RenderQueue& queue, const AffineTransform& toWorld) {
    if (!texture_) return;
    const Size size = getContentSize();
    Quad q;
    q.texture = texture_.get();
    q.blend = blend_;
    const Color3B tint = getColor();
    const Color4B colour{tint.r, tint.g, tint.b, getOpacity()};
    // Corners of the box; the picture's u/v run the other way when flipped.
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    const float uLeft = flipX_ ? 1.0f : 0.0f, uRight = 1.0f - uLeft;
    const float vBottom = flipY_ ? 0.0f : 1.0f, vTop = 1.0f - vBottom;  // v = 0 at the picture's top
    const float us[4] = {uLeft, uRight, uLeft, uRight};
    const float vs[4] = {vBottom, vBottom, vTop, vTop};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = toWorld.apply(corners[i]);
        q.v[i] = QuadVertex{p.x, p.y, us[i], vs[i], colour};
    }
    queue.add(q);
}

}  // namespace eng
