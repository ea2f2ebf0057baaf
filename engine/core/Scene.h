// Scene: the root of one screen's node tree; the director runs one at a time.
#pragma once
#include "core/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* typeName() const override { return "Scene"; }
    // The class name of the first child that reports one other than its type
    // word (the game's layer), for the `scene` trace line.
    std::string sceneName() const;

protected:
    Scene() = default;
};

}  // namespace eng
