// Blood_Pressure: building the check, the play button held and released, the
// meter's ticks, the finished check and the way back to the ward.
#include "Blood_Pressure.h"

#include <cstdio>

#include "Blood_Pressure_Data.h"
#include "Globals.h"
#include "Patient.h"
#include "SceneFactory.h"
#include "SceneGeometry.h"
#include "core/Action.h"
#include "core/Director.h"
#include "core/Menu.h"
#include "media/MenuItemImage.h"
#include "core/Scene.h"
#include "media/Label.h"
#include "media/Sprite.h"
#include "services/Log.h"
#include "services/Random.h"

namespace {

using namespace blood_pressure;

constexpr const char* kTickKey = "Blood_Pressure_Meter_StartAction";
constexpr float kTickInterval = 1.0f;  // seconds

constexpr float kBeltMaxFactor = 1.2f;  // of Scale_X: the cuff grows no wider
constexpr float kBeltGrowth = 0.02f;    // x scale per tick
constexpr float kDeflateTime = 2.0f;    // seconds

constexpr const char* kTube = "Blood_Pressure_Meter_Tube.png";
constexpr eng::Vec2 kTubeAnchor{0.5f, 1.0f};  // hangs from its top
constexpr eng::Vec2 kCharacterAt{384, 512};   // design units
constexpr eng::Vec2 kMeterTubeAt{625, 215};   // design units
constexpr eng::Vec2 kMeterAt{600, 355};       // design units
constexpr eng::Vec2 kPlayAt{600, 235};        // design units
constexpr eng::Vec2 kPressureAt{600, 425};    // design units
constexpr eng::Vec2 kReadingAt{600, 325};     // design units

constexpr const char* kPressureFont = "LiquidCrystal-Bold";
constexpr float kPressureFontSize = 60;  // points
constexpr const char* kReadingFont = "Calculator";
constexpr float kReadingFontSize = 50;  // points
constexpr eng::Color3B kBlack{0, 0, 0};

constexpr eng::Vec2 kBackAt{120, 850};  // design units
constexpr int kBackDepth = 100;         // above the level-complete panel

constexpr eng::Vec2 kNotifyAt{530, 100};     // design units
constexpr eng::Vec2 kCountdownAt{520, 60};   // design units
constexpr float kBobHeight = 10;             // design units
constexpr float kBobTime = 1.0f;             // seconds each way
constexpr const char* kCountdownFont = "AVENGEANCE MIGHTIEST AVENGER";
constexpr float kCountdownFontSize = 30;  // points
constexpr eng::Color3B kRed{255, 0, 0};

static_assert(keyedInPatientOrder(kPatientCuffs), "one cuff row per patient, bear first");

const PatientCuff& cuffOf(int patient) {
    const PatientCuff* row = patientRow(kPatientCuffs, patient);
    return row ? *row : kPatientCuffs[0];  // a check opened without a pick shows the bear
}

const ReadingBand& bandOf(float pressure) {
    for (const ReadingBand& band : kReadingBands) {
        if (pressure < band.below) return band;
    }
    return kReadingBands[sizeof kReadingBands / sizeof kReadingBands[0] - 1];
}

// Up by kBobHeight and back, for ever.
eng::Action* bob(const SceneLayout& layout, eng::Vec2 at) {
    return eng::RepeatForever::create(eng::Sequence::create({
        eng::MoveTo::create(kBobTime, layout.design(at.x, at.y + kBobHeight)),
        eng::MoveTo::create(kBobTime, layout.design(at)),
    }));
}

}  // namespace

eng::Scene* Blood_Pressure::scene() { return sceneHolding(create()); }

Blood_Pressure* Blood_Pressure::create() { return initialisedOrNothing(new Blood_Pressure()); }

bool Blood_Pressure::init() {
    if (!Department_Begin()) return false;
    Department_Room();
    addPatientAndCuff();
    addMeter();
    addBackButton();
    addHint();
    Department_Announce();
    return true;
}

void Blood_Pressure::addPatientAndCuff() {
    const PatientCuff& cuff = cuffOf(Patient_Selection_Global);
    Character_Sprite = placeSprite(*this, cuff.character, kCharacterAt);
    // The tube is added first so the cuff covers its top.
    Belt_Tube_Sprite = placeSprite(*this, kTube, cuff.beltAt);
    Belt_Tube_Sprite->setAnchorPoint(kTubeAnchor);
    Belt_Sprite = placeSprite(*this, cuff.belt, cuff.beltAt);
}

void Blood_Pressure::addMeter() {
    Meter_Tube_Sprite = placeSprite(*this, kTube, kMeterTubeAt);
    Meter_Tube_Sprite->setAnchorPoint(kTubeAnchor);
    Meter_Sprite = placeSprite(*this, "Blood_Pressure_Meter.png", kMeterAt);
    Meter_Play_Sprite = placeSprite(*this, "Blood_Pressure_Meter_Play.png", kPlayAt);

    struct LabelRow {
        eng::LabelTTF** member;
        const char* text;
        const char* font;
        float size;
        eng::Vec2 at;
    };
    const LabelRow labels[] = {
        {&Pressure_Label, "0", kPressureFont, kPressureFontSize, kPressureAt},
        {&Reading_Label, "LOW", kReadingFont, kReadingFontSize, kReadingAt},
    };
    for (const LabelRow& row : labels) {
        eng::LabelTTF* label = eng::LabelTTF::create(row.text, row.font, row.size);
        label->setColor(kBlack);
        label->setPosition(design(row.at));
        label->setScaleX(Scale_X);
        label->setScaleY(Scale_Y);
        addChild(label);
        *row.member = label;
    }
}

void Blood_Pressure::addBackButton() {
    Back_Item = eng::MenuItemImage::create("Menu_Back.png", "Menu_Back.png", [this](eng::Ref*) { Back_LevelAction(); });
    Back_Item->setScaleX(Scale_X);
    Back_Item->setScaleY(Scale_Y);
    Back_Menu = eng::Menu::create({Back_Item});
    Back_Menu->setPosition(design(kBackAt));
    addChild(Back_Menu, kBackDepth);
}

void Blood_Pressure::addHint() {
    Notify_Sprite = placeSprite(*this, "Bp_Notify.png", kNotifyAt);
    Countdown_Label = eng::LabelTTF::create("5", kCountdownFont, kCountdownFontSize);
    Countdown_Label->setColor(kRed);
    Countdown_Label->setPosition(design(kCountdownAt));
    Countdown_Label->setScaleX(Scale_X);
    Countdown_Label->setScaleY(Scale_Y);
    addChild(Countdown_Label);
    Countdown = kCountdownStart;

    Notify_Sprite->runAction(bob(*this, kNotifyAt));
    Countdown_Label->runAction(bob(*this, kCountdownAt));
}

// --- touch ---

void Blood_Pressure::ccTouchesBegan(const eng::TouchSet& touches, eng::Event*) {
    if (!scene_geometry::firstTouch(touches, Touch_Point)) return;
    if (Measure_Finished || !Meter_Play_Sprite->boundingBox().containsPoint(Touch_Point)) return;
    startMeter();
}

void Blood_Pressure::ccTouchesMoved(const eng::TouchSet& touches, eng::Event*) {
    scene_geometry::firstTouch(touches, Touch_Point);
}

void Blood_Pressure::ccTouchesEnded(const eng::TouchSet& touches, eng::Event*) {
    scene_geometry::firstTouch(touches, Touch_Point);
    eng::log("%3.0f --- %3.0f", Touch_Point.x, Touch_Point.y);
    // The countdown stays where it stopped: the next hold carries on from it.
    stopMeter();
}

void Blood_Pressure::startMeter() {
    // A cuff still deflating from the last hold stops and is pumped from there.
    Belt_Sprite->stopAllActions();
    Blood_Pressure_Meter_StartAction();
    if (Measure_Finished) return;  // that tick was the last
    unschedule(kTickKey);
    schedule(kTickKey, [this](float) { Blood_Pressure_Meter_StartAction(); }, kTickInterval);
}

void Blood_Pressure::stopMeter() {
    unschedule(kTickKey);
    deflateBelt();
}

void Blood_Pressure::deflateBelt() {
    Belt_Sprite->stopAllActions();
    Belt_Sprite->runAction(eng::ScaleTo::create(kDeflateTime, Scale_X, Scale_Y));
}

// --- meter ---

const char* Blood_Pressure::Reading_Text(float pressure) { return bandOf(pressure).text; }

eng::Color3B Blood_Pressure::Reading_Colour(float pressure) { return bandOf(pressure).colour; }

void Blood_Pressure::Blood_Pressure_Meter_StartAction() {
    if (Measure_Finished) return;
    if (Countdown < 0) {
        finishMeasure();
        return;
    }

    if (Belt_Sprite->getScaleX() < kBeltMaxFactor * Scale_X) Belt_Sprite->setScaleX(Belt_Sprite->getScaleX() + kBeltGrowth);

    Pressure_Value = static_cast<float>(eng::Random::instance().next() % kPressureSpan) + kPressureLowest;
    char text[32];
    std::snprintf(text, sizeof text, "%3.1f", static_cast<double>(Pressure_Value));
    Pressure_Label->setString(text);

    std::snprintf(text, sizeof text, "%d", Countdown);
    Countdown_Label->setString(text);
    --Countdown;

    const ReadingBand& band = bandOf(Pressure_Value);
    Reading_Label->setString(band.text);
    Reading_Label->setColor(band.colour);
}

void Blood_Pressure::finishMeasure() {
    Measure_Finished = true;
    setTouchEnabled(false);
    unschedule(kTickKey);
    deflateBelt();
    Notify_Sprite->setVisible(false);
    Countdown_Label->setVisible(false);
    unscheduleAllSelectors();
    LVL_Complete_Create();
}

void Blood_Pressure::LVL_Complete_Create() {
    // Nothing closes this panel: it stays until the player leaves the check.
    LVL_Panel_Build(this, LevelCompleteDepartment::BloodPressure, *this, Patient_Selection_Global);
}

// --- automated players ---

std::vector<eng::Layer::PlayTarget> Blood_Pressure::playTargets() const {
    if (Measure_Finished) {
        // Back to the ward, where the visit goes on.
        const eng::Vec2 back = Back_Menu->getPosition();
        return {{"Back", back, back, 0.0f}};
    }
    const eng::Vec2 play = Meter_Play_Sprite->getPosition();
    // A tick at once and one a second while the count runs down to 0; the next finishes.
    return {{"Meter_Play", play, play, kTickInterval * static_cast<float>(Countdown + 1) + 0.1f}};
}

uint64_t Blood_Pressure::doneFlags() const { return Measure_Finished ? 1 : 0; }

// --- ways out ---

void Blood_Pressure::Back_LevelAction() {
    eng::Director& director = eng::Director::instance();
    // Two presses before the next frame pop once: the ward is the bottom scene.
    if (director.hasPendingScene()) return;
    director.popScene();
}
