// The timed read-outs of the heartbeat, the temperature, the blood sample and
// the injection (held by Hospital_View::Read_Outs()): the readings shown so
// far, the monitor's and the thermometer's labels and the latest bursts.
#pragma once
#include "media/ParticleSystem.h"
#include "services/Ref.h"

namespace eng {
class LabelTTF;
}  // namespace eng

struct WardReadOuts {
    int Heartbeat_Count = 0;
    int Thermometer_Count = 0;
    // The latest bursts; each leaves the ward when it is done, these keep it.
    eng::RefPtr<eng::ParticleSystem> Heartbeat_Particle;
    eng::RefPtr<eng::ParticleSystem> Result_Particle;
    eng::LabelTTF* Heartbeat_Label = nullptr;
    eng::LabelTTF* Thermometer_Label = nullptr;
};
