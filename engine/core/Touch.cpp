// Touch: one finger between its begin and its end, in view points.
#include "core/Touch.h"

#include "core/Director.h"

namespace eng {

Vec2 Touch::getLocation() const { return Director::instance().convertToGL(location_); }

Vec2 Touch::getPreviousLocation() const { return Director::instance().convertToGL(previous_); }

void Touch::setTouchInfo(Vec2 viewPoint, bool isStart) {
    previous_ = isStart ? viewPoint : location_;
    location_ = viewPoint;
    if (isStart) start_ = viewPoint;
}

}  // namespace eng
