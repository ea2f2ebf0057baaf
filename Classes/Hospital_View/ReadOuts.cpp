// Hospital_View: what the timed read-outs share. The heartbeat, the
// thermometer, the blood sample and the injection (each in its tool's file)
// end with a burst over the patient; the heartbeat and the thermometer show
// random readings.
#include <cstdio>
#include <string>

#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "media/ParticleSystem.h"
#include "services/Random.h"

namespace {

constexpr int kBurstDepth = 100;

}  // namespace

std::string ward_tools::randomReading(int lowest, uint32_t spread) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", lowest + static_cast<int>(eng::Random::instance().next() % spread));
    return text;
}

eng::ParticleSystem* Hospital_View::Read_Out_Burst(const char* file, eng::Vec2 window) {
    eng::ParticleSystem* burst = eng::ParticleSystem::create(file);
    // One burst per completion, as many as the child plays: each goes when done.
    burst->setAutoRemoveOnFinish(true);
    burst->setScaleX(Scale_X);
    burst->setScaleY(Scale_Y);
    burst->setPosition(window);
    addChild(burst, kBurstDepth);
    return burst;
}
