// Scene: the root of a screen's tree, placed by its corner over the window.
#include "core/Scene.h"

#include "core/Director.h"

namespace eng {

Scene* Scene::create() {
    Scene* scene = new Scene;
    scene->init();
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    if (!Node::init()) return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::instance().getWinSize());
    return true;
}

std::string Scene::sceneName() const {
    for (const Node* child : getChildren())
        if (std::string(child->className()) != child->typeName()) return child->className();
    return "Scene";
}

}  // namespace eng
