// Dentist_View: the small pieces every part of the scene uses: the touch in
// design units.
#include "Dentist_View.h"

eng::Vec2 Dentist_View::Design_Touch() const { return {touch_.x / Scale_X, touch_.y / Scale_Y}; }
