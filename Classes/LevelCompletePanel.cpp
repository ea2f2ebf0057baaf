// LevelCompletePanel: builds the level-complete celebration from the tables
// below; the department picks the title, the depths and the close time.
#include "LevelCompletePanel.h"

#include <cstdio>
#include <string>
#include <vector>

#include "SceneLayout.h"
#include "core/Node.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"

namespace {

// Adds the celebration's pieces to the caller's node and starts their motion at once, all within
// one build call. That call looks up a style row, then places the background, stripe, title,
// stars, patient and particles at fixed design-unit spots, each at the depth the row gives. The
// engine's actions then run everything unattended. A timed close is scheduled last, on the same
// parent, and only for a style that asks for it.
constexpr LevelCompleteStyle kStyles[] = {
    // department                          title                   bg  stripe title star char particle close
    {LevelCompleteDepartment::Ward,          "LVL_GoodJob.png",      60, 60,    60,   60,  65,  60,      5.0f},
    {LevelCompleteDepartment::BloodPressure, "LVL_BloodPressor.png", 45, 45,    45,   45,  50,  48,      -1.0f},
    {LevelCompleteDepartment::Stomach,       "LVL_GoodJob.png",      45, 45,    45,   250, 50,  45,      -1.0f},
};

struct Piece {
    float x, y;  // design units
};
constexpr Piece kBgAt{384, 512};
constexpr Piece kStripeAt{384, 512};
constexpr Piece kTitleAt{384, 290};
constexpr Piece kCharAt{384, 650};
constexpr Piece kParticleAt{384, 0};

constexpr float kStripeTurnTime = 3.0f;   // seconds per half turn
constexpr float kStripeTurn = 180.0f;     // degrees

// Each star waits, then bounces in from the left edge.
struct StarFlight {
    // Both points are in design units. The flights cover 520, 770 and 1020 units in the same one
    // second, so each later star moves faster; the last lands 2 seconds after the build.
    Piece from, to;
    float delay;  // seconds
};
constexpr StarFlight kStarFlights[LevelCompletePanel::kStars] = {
    {{-250, 390}, {270, 390}, 0.0f},
    {{-385, 390}, {385, 390}, 0.5f},
    {{-520, 390}, {500, 390}, 1.0f},
};
constexpr float kStarFlightTime = 1.0f;  // seconds

// The cheering patient: picture numbers of "LVL_Char%d_Animation%d.png".
constexpr int kCharFrameOrder[LevelCompletePanel::kCharFrames] = {1, 1, 2, 2, 1, 1, 1, 3, 3, 1, 1};
constexpr float kCharFrameDelay = 0.3f;  // seconds per frame
constexpr float kCharPause = 3.0f;       // seconds between two cheers

std::string charFrame(int patient, int picture) {
    char name[64];
    // Patient 2 with picture 3 gives "LVL_Char2_Animation3.png".
    std::snprintf(name, sizeof name, "LVL_Char%d_Animation%d.png", patient, picture);
    return name;
}

eng::Sprite* addScaled(eng::Node* parent, const std::string& file, const SceneLayout& layout,
                       Piece at, int z) {
    return layout.placeSprite(*parent, file, {at.x, at.y}, 1.0f, z);
}

}  // namespace

const LevelCompleteStyle& LevelCompletePanel::LVL_Style(LevelCompleteDepartment department) {
    for (const LevelCompleteStyle& style : kStyles) {
        if (style.department == department) return style;
    }
    // A department without a row gets the first one, so the Ward row must stay at the top.
    return kStyles[0];
}

void LevelCompletePanel::LVL_Panel_Build(eng::Node* parent, LevelCompleteDepartment department,
                                         const SceneLayout& layout, int patient,
                                         std::function<void()> close) {
    const LevelCompleteStyle& style = LVL_Style(department);

    // The background stays still: it carries no action.
    LVL_Bg = addScaled(parent, "LVL_Bg.png", layout, kBgAt, style.bgZ);

    LVL_Stripe = addScaled(parent, "LVL_Stripe.png", layout, kStripeAt, style.stripeZ);
    // The turn is relative, so each repeat goes on from the last angle without a jump; a full
    // circle takes 6 seconds.
    LVL_Stripe->runAction(eng::RepeatForever::create(eng::RotateBy::create(kStripeTurnTime, kStripeTurn)));

    LVL_GoodJob = addScaled(parent, style.title, layout, kTitleAt, style.titleZ);

    for (int i = 0; i < kStars; ++i) {
        const StarFlight& flight = kStarFlights[i];
        LVL_Star[i] = addScaled(parent, "LVL_Star.png", layout, flight.from, style.starZ);
        // The target is converted with design() here because MoveTo takes it as given, while
        // placeSprite is handed design units.
        LVL_Star[i]->runAction(eng::Sequence::create({
            eng::DelayTime::create(flight.delay),
            eng::EaseBounceOut::create(
                eng::MoveTo::create(kStarFlightTime, layout.design(flight.to.x, flight.to.y))),
        }));
    }

    LVL_Char = addScaled(parent, charFrame(patient, 1), layout, kCharAt, style.charZ);
    std::vector<std::string> frames;
    for (int picture : kCharFrameOrder) frames.push_back(charFrame(patient, picture));
    LVL_Char_Animation = eng::Animation::create(std::move(frames), kCharFrameDelay);
    LVL_Char_Animate = eng::Animate::create(LVL_Char_Animation.get());
    LVL_Char_Forever = eng::RepeatForever::create(
        eng::Sequence::create({LVL_Char_Animate.get(), eng::DelayTime::create(kCharPause)}));
    LVL_Char->runAction(LVL_Char_Forever.get());

    LVL_Particle = eng::ParticleSystem::create("Level_Complete_Particle.plist");
    // Particles don't go through addScaled, so scale and position are set by hand.
    LVL_Particle->setScaleX(layout.Scale_X);
    LVL_Particle->setScaleY(layout.Scale_Y);
    LVL_Particle->setPosition(layout.design(kParticleAt.x, kParticleAt.y));
    parent->addChild(LVL_Particle, style.particleZ);

    // Zero would still schedule a close; only a negative time or an empty function skips it. The
    // lambda keeps its own copy of the function, which outlives this call.
    if (style.closeAfter >= 0 && close) {
        parent->scheduleOnce("LVL_Complete_Close", [close](float) { close(); }, style.closeAfter);
    }
}
