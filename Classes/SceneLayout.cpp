// SceneLayout: the placement helpers every scene builds its pictures with.
#include "SceneLayout.h"

#include "core/Node.h"
#include "media/Sprite.h"

namespace {

// Both public helpers build through one routine and differ only in where the sprite goes, a mapped
// design point or the parked spot.
eng::Sprite* addScaledSprite(eng::Node& parent, const std::string& file, eng::Vec2 window, float scaleX,
                             float scaleY, int depth) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setPosition(window);
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    parent.addChild(sprite, depth);
    return sprite;
}

}  // namespace

eng::Sprite* SceneLayout::placeSprite(eng::Node& parent, const std::string& file, eng::Vec2 at, float factor,
                                      int depth) const {
    // With Scale_X 0.5 and Scale_Y 0.75, design point (100, 200) and factor 2 give window point
    // (50, 150) and scales 1.0 and 1.5.
    return addScaledSprite(parent, file, design(at), factor * Scale_X, factor * Scale_Y, depth);
}

eng::Sprite* SceneLayout::parkSprite(eng::Node& parent, const std::string& file, float factor, int depth) const {
    return addScaledSprite(parent, file, parked(), factor * Scale_X, factor * Scale_Y, depth);
}
