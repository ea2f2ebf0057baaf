// Touch: one finger between its begin and its end, in view points (origin
// top-left), and the set of touches a layer is handed.
#pragma once
#include <vector>

#include "core/Geometry.h"
#include "services/Ref.h"

namespace eng {

class Touch : public Ref {
public:
    explicit Touch(int id) : id_(id) {}
    int getID() const { return id_; }
    // View points, origin top-left.
    Vec2 getLocationInView() const { return location_; }
    Vec2 getPreviousLocationInView() const { return previous_; }
    Vec2 getStartLocationInView() const { return start_; }
    // Window points, origin bottom-left (convertToGL of the view point).
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;

    // Set by the dispatcher.
    void setTouchInfo(Vec2 viewPoint, bool isStart);

private:
    int id_;
    Vec2 location_, previous_, start_;
};

using TouchSet = std::vector<Touch*>;

}  // namespace eng
