// ParticleGalaxy: the ready-made galaxy settings on a plain particle system.
#include "media/ParticleSystem.h"

namespace eng {

// Makes an endless gravity-mode emitter whose particles start at one point in any direction and
// curl inward as they fade from blue to black.
ParticleGalaxy* ParticleGalaxy::create() { return createWithTotalParticles(200); }

ParticleGalaxy* ParticleGalaxy::createWithTotalParticles(unsigned count) {
    ParticleGalaxy* galaxy = new ParticleGalaxy();
    galaxy->init();
    // Replaces the settings as a whole, so it has to run before the fields below are set.
    galaxy->initWithTotalParticles(count);
    Settings& s = galaxy->settings();
    s.mode = Mode::Gravity;
    s.duration = -1;
    s.gravity = Vec2(0, 0);
    s.speed = 60;
    s.speedVar = 10;
    s.radialAccel = -80;
    s.radialAccelVar = 0;
    s.tangentialAccel = 80;
    s.tangentialAccelVar = 0;
    s.angle = 90;
    s.angleVar = 360;
    s.sourcePosVar = Vec2(0, 0);
    s.life = 4;
    s.lifeVar = 1;
    s.startSize = 37;
    s.startSizeVar = 10;
    s.endSize = -1;  // same as the start size
    s.startColor = {0.12f, 0.25f, 0.76f, 1.0f};
    s.startColorVar = {0, 0, 0, 0};
    s.endColor = {0, 0, 0, 1.0f};
    s.endColorVar = {0, 0, 0, 0};
    // Uses the capped total, not count: 200 / 4 = 50 particles a second.
    s.emissionRate = static_cast<float>(s.totalParticles) / s.life;
    s.blend = BlendFunc::additive();
    galaxy->autorelease();
    return galaxy;
}

}  // namespace eng
