// Shared by the ward's benchmarks: the running ward, and one frame of the
// running scene visited and drawn off-screen with the driver finishing it.
#pragma once
#include "Hospital_View.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "render/RenderQueue.h"
#include "render/gles/GlesBackend.h"

namespace ward_bench {

constexpr eng::Size kWindow{320, 480};       // window points
constexpr int kFrameW = 640, kFrameH = 960;  // pixels

inline Hospital_View* runningWard() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* view = dynamic_cast<Hospital_View*>(child)) return view;
    }
    return nullptr;
}

// Visits the running scene into `queue` and draws it at kFrameW x kFrameH.
inline void drawRunningScene(eng::gles::GlesRenderer& renderer, eng::RenderQueue& queue) {
    queue.clear();
    eng::Director::instance().getRunningScene()->visit(queue, eng::AffineTransform::identity());
    renderer.drawFrame(queue, kWindow, kFrameW, kFrameH);
    glFinish();
}

}  // namespace ward_bench
