// TestApplication: the smallest application object a host can launch: the
// 320 x 480 window with exact fit, both volumes 0, and one scene holding a
// sprite (tag 7, z 2, at design 384,512) and a TouchRecorderLayer.
#pragma once
#include <memory>

#include "core/Application.h"

class TouchRecorderLayer;

class TestApplication : public eng::Application {
public:
    static constexpr int kSpriteTag = 7;
    static constexpr const char* kSpriteFile = "test_sprite.png";

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The recorder of the running scene, or null.
    static TouchRecorderLayer* recorder();
    static std::unique_ptr<eng::Application> make() { return std::make_unique<TestApplication>(); }
};
