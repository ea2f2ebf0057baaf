// The two factories every scene class offers, written once: create() hands
// back an initialised, autoreleased layer (nothing when initialisation fails)
// and scene() wraps a new layer in a new scene.
#pragma once
#include "core/Scene.h"

template <class LayerClass>
LayerClass* initialisedOrNothing(LayerClass* layer) {
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

inline eng::Scene* sceneHolding(eng::Node* layer) {
    eng::Scene* scene = eng::Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}
