// Dentist_View: the small pieces every part of the scene uses: sprites at
// the mean scale and the touch in design units.
#include "Dentist_View.h"
#include "media/Sprite.h"

eng::Sprite* Dentist_View::Mean_Sprite(const std::string& file, float k, int depth, eng::Vec2 at) {
    eng::Sprite* sprite = parkSprite(*this, file, 1, depth);
    sprite->setPosition(at);
    sprite->setScale(mean(k));
    return sprite;
}

eng::Vec2 Dentist_View::Design_Touch() const { return {touch_.x / Scale_X, touch_.y / Scale_Y}; }
