// Hospital_View: the timed read-outs. The heartbeat counts pulses on the
// monitor, the thermometer shows temperatures, the blood sample and the
// injection finish a while after their hit. Each completion shows the happy
// face and a burst, ticks the note and sets the done flag. All run on the
// ward's scheduler and take its elapsed time, which they do not need.
#include <cstdio>
#include <string>

#include "Hospital_View.h"
#include "Hospital_View/ToolData.h"
#include "Hospital_View/ToolReachData.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/Label.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"
#include "services/Random.h"

using namespace ward_tools;

namespace {

constexpr uint32_t kPulseSpread = 5;      // pulses 70 to 74
constexpr int kPulseLowest = 70;
constexpr uint32_t kTemperatureSpread = 20;  // temperatures 100 to 119
constexpr int kTemperatureLowest = 100;
constexpr int kBurstDepth = 100;

constexpr eng::Vec2 kHeartBurstAt{625, 325};        // design units
constexpr eng::Vec2 kThermometerBurstAt{460, 610};  // design units
constexpr eng::Vec2 kSampleBurstAt{640, 325};       // design units
constexpr eng::Vec2 kInjectionBurstAbove{0, 75};    // design units above the injection spot

constexpr float kThermometerStays = 1.0f;  // seconds the finished thermometer stays
constexpr float kSampleStays = 0.3f;       // seconds the finished syringe stays
constexpr float kLeaveTime = 0.1f;         // seconds
constexpr eng::Vec2 kSampleAwayAt{1000, 325};  // design units: just right of the screen

std::string number(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

int randomIn(int lowest, uint32_t spread) {
    return lowest + static_cast<int>(eng::Random::instance().next() % spread);
}

}  // namespace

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

void Hospital_View::Display_Hearbeat_Count(float) {
    if (Heartbeat_Count < kPulsesShown) {
        Heartbeat_Label->setString(number(randomIn(kPulseLowest, kPulseSpread)));
        ++Heartbeat_Count;
        return;
    }
    Happy_Expression();
    Heartbeat_Particle = Read_Out_Burst("Heart_Beat_Check_Particals.plist", design(kHeartBurstAt));
    unschedule("Display_Hearbeat_Count");
    Treatment_Mark(Done_Heartbeat);
}

void Hospital_View::Thermometer_Display(float) {
    if (Thermometer_Count < kTemperaturesShown) {
        Thermometer_Label->setString(number(randomIn(kTemperatureLowest, kTemperatureSpread)));
        ++Thermometer_Count;
        return;
    }
    Happy_Expression();
    Show_Button(&Hospital_View::Btn_Thermometer_Menu);
    Result_Particle = Read_Out_Burst("Thermometer_Particals.plist", design(kThermometerBurstAt));
    unschedule("Thermometer_Display");
    for (eng::Node* piece : {static_cast<eng::Node*>(Thermometer_Move), static_cast<eng::Node*>(Thermometer_Label)}) {
        piece->stopAllActions();
        piece->runAction(eng::Sequence::create({
            eng::DelayTime::create(kThermometerStays),
            eng::MoveTo::create(kLeaveTime, parked()),
        }));
    }
    Thermometer_Count = 0;
    Treatment_Mark(Done_Temperature);
}

void Hospital_View::TakeBlood_Complete(float) {
    Happy_Expression();
    Show_Button(&Hospital_View::Btn_TakeBlood_Menu);
    Result_Particle = Read_Out_Burst("Thermometer_Particals.plist", design(kSampleBurstAt));
    TakeBlood_Move->stopAllActions();
    TakeBlood_Move->runAction(eng::Sequence::create({
        eng::DelayTime::create(kSampleStays),
        eng::MoveTo::create(kLeaveTime, design(kSampleAwayAt)),
    }));
    Treatment_Mark(Done_BloodSample);
}

void Hospital_View::Injection_Complete(float) {
    Happy_Expression();
    Result_Particle = Read_Out_Burst("Thermometer_Particals.plist",
                                     Offset_From(Injection_Target, kInjectionBurstAbove.x, kInjectionBurstAbove.y));
    Show_Button(&Hospital_View::Btn_Injection_Menu);
    // The plunger may still be on its way down: its move is stopped with the
    // parking, or it would carry the plunger back over the patient.
    for (const SyringePieceRow& row : kSyringePieces) (this->*(row.piece))->stopAllActions();
    Park_Syringe();
    Treatment_Mark(Done_Injection);
}
