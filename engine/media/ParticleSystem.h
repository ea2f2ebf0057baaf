// ParticleSystem: point emitters in the common particle-designer property-list
// format (gravity and radius modes, colours and sizes with variance, duration
// -1 for endless, texture by file name or embedded gzip+base64 data). A
// finished burst stops emitting and stays in the tree, unless it was asked to
// remove itself when done (setAutoRemoveOnFinish). A malformed or truncated
// file logs one line and gives a system that emits nothing.
// Particles live in world space once emitted (they do not follow the emitter).
#pragma once
#include <string>
#include <vector>

#include "core/Node.h"

namespace eng {

class Texture;

class ParticleSystem : public Node {
public:
    enum class Mode { Gravity = 0, Radius = 1 };

    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(unsigned count);
    bool initWithFile(const std::string& plistFile);
    // Parses a property list held in memory; false (and one log line) on bad input.
    bool initWithPlistText(const std::string& text, const std::string& nameForLog);
    bool initWithTotalParticles(unsigned count);

    // --- emitter settings (public plain data, as read from the file) ---
    struct Settings {
        Mode mode = Mode::Gravity;
        unsigned totalParticles = 0;
        float duration = -1;  // seconds; -1 endless
        float emissionRate = 0;  // particles per second; 0 = total / life
        float life = 0, lifeVar = 0;
        float angle = 0, angleVar = 0;
        Vec2 sourcePosVar;
        float startSize = 0, startSizeVar = 0, endSize = -1, endSizeVar = 0;  // -1: same as start
        float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
        Color4F startColor, startColorVar, endColor, endColorVar;
        // gravity mode
        Vec2 gravity;
        float speed = 0, speedVar = 0;
        float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
        bool rotationIsDir = false;  // particles turn to face their direction of travel
        // radius mode
        float startRadius = 0, startRadiusVar = 0, endRadius = 0, endRadiusVar = 0;
        float rotatePerSecond = 0, rotatePerSecondVar = 0;
        BlendFunc blend = BlendFunc::additive();
    };
    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    void setTexture(Texture* texture);
    void setTextureFile(const std::string& fileName);
    Texture* getTexture() const { return texture_.get(); }

    bool isActive() const { return active_; }
    unsigned particleCount() const { return static_cast<unsigned>(particles_.size()); }
    void stopSystem();
    void resetSystem();
    bool isValid() const { return valid_; }
    // When on, the system leaves its parent (with cleanup) at the first update
    // that finds it done: no longer emitting and no particle left alive. A
    // system that emits nothing (a bad file) is done at once. Endless systems
    // never finish. Off by default.
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    // Advances emission and particles (scheduled every frame while running).
    void update(float dt);

    void onEnter() override;
    void draw(RenderQueue& queue, const AffineTransform& toWorld) override;
    const char* typeName() const override { return "Particles"; }
    std::string dumpName() const override { return file_; }

protected:
    ParticleSystem();
    ~ParticleSystem() override;

    struct Particle {
        Vec2 pos, startPos, dir;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0, rotation = 0, deltaRotation = 0, timeToLive = 0;
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };

private:
    void addParticle();
    float effectiveEmissionRate() const;
    Settings settings_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    std::string file_;
    Vec2 emitterWorld_;  // the emitter's origin in world space at this step's emissions
    float elapsed_ = 0, emitCounter_ = 0;
    bool active_ = true;
    bool valid_ = true;
    bool autoRemoveOnFinish_ = false;
};

// The ready-made galaxy effect: an endless gravity-mode emitter whose particles
// spiral inwards (radial accel -80, tangential 80), blue fading to black,
// additive, rate total / life. It has no texture (plain quads) until the
// caller gives one; its position is the caller's (it starts at the origin).
class ParticleGalaxy : public ParticleSystem {
public:
    static ParticleGalaxy* create();
    static ParticleGalaxy* createWithTotalParticles(unsigned count);

protected:
    ParticleGalaxy() = default;
};

}  // namespace eng
