// ParticleSystem: emission and stepping in the particle-designer model
// (gravity and radius modes), free particles in world space, drawn as quads.
#include "media/ParticleSystem.h"

#include <cmath>

#include "core/RenderQueue.h"
#include "media/FileUtils.h"
#include "media/ParticlePlist.h"
#include "media/Texture.h"
#include "media/TextureCache.h"
#include "services/Log.h"
#include "services/Random.h"

namespace eng {

namespace {

// Turns a plist text or a bare particle count into Settings, then runs a pool of short-lived
// particles from them. An init method fills settings_ and sets valid_; after that, update() emits
// through addParticle() and ages, moves and drops particles, and draw() turns the survivors into
// quads. Variance and per-second rates of change are worked out once, at emission, so a later
// change to settings reaches live particles only through gravity, mode and blend. When valid_ is
// false, nothing is emitted or drawn.
constexpr float kPi = 3.14159265358979f;
constexpr float kEndSizeSameAsStart = -1;  // ParticleSystem::Settings::endSize
constexpr std::size_t kMaxPlistBytes = 16u << 20;  // bytes

float degreesToRadians(float d) { return d * kPi / 180.0f; }

// A uniform draw in [-1, 1).
float randomMinus1To1() {
    // Scales a draw by 2^32 in double before narrowing to float: 1073741824 gives 0.25 * 2 - 1 =
    // -0.5.
    return static_cast<float>(Random::instance().next() / 4294967296.0 * 2.0 - 1.0);
}

float clamp01(float v) { return !(v > 0) ? 0 : (v > 1 ? 1 : v); }  // NaN gives 0

// A particle with no life gets a rate of 0 instead of a division by zero. A size going from 10 to
// 30 over 4 seconds gives 5.
float perSecond(float change, float life) { return life > 0 ? change / life : 0; }

// Rounds to nearest, so 0.5 gives 127.5 and then 128. The clamp matters because update() lets
// colours drift outside 0 to 1.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

// Keeps the trailing slash so that a file name can be appended directly: "fx/fire.plist" gives
// "fx/", and a name without a slash gives an empty string.
std::string folderOf(const std::string& name) {
    std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

}  // namespace

ParticleSystem::ParticleSystem() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ParticleSystem* system = new ParticleSystem();
    system->init();
    system->initWithFile(plistFile);  // a bad file still gives a (silent) system
    system->autorelease();
    return system;
}

// Only the count is set here. Life and emission rate are still 0, so nothing is emitted until the
// caller gives one of them through settings().
ParticleSystem* ParticleSystem::createWithTotalParticles(unsigned count) {
    ParticleSystem* system = new ParticleSystem();
    system->init();
    system->initWithTotalParticles(count);
    system->autorelease();
    return system;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    // Set before anything can fail, so dumpName() names the file even when it could not be loaded.
    file_ = plistFile;
    std::string path = FileUtils::instance().fullPathFor(plistFile);
    std::string text;
    if (path.empty()) {
        log("particles %s: not found", plistFile.c_str());
    } else if (!FileUtils::readTextFile(path, text, kMaxPlistBytes)) {
        log("particles %s: cannot read %s", plistFile.c_str(), path.c_str());
    } else {
        // Passes the name as given, not the resolved path, so the picture beside the file is
        // looked up through the search paths too.
        return initWithPlistText(text, plistFile);
    }
    settings_ = Settings();
    particles_.clear();
    valid_ = active_ = false;
    return false;
}

bool ParticleSystem::initWithPlistText(const std::string& text, const std::string& nameForLog) {
    // Keeps the name set by initWithFile() or by an earlier load; only a system without a name
    // takes this one.
    if (file_.empty()) file_ = nameForLog;
    particles_.clear();
    elapsed_ = emitCounter_ = 0;
    ParticlePlist plist;
    std::string error;
    if (!ParticlePlist::parse(text, plist, error)) {
        log("particles %s: %s", nameForLog.c_str(), error.c_str());
        settings_ = Settings();
        valid_ = active_ = false;
        return false;
    }
    // Replaces the settings whole and moves the node, so changes a caller makes to either must
    // come after loading.
    settings_ = plist.settings;
    setPosition(plist.sourcePosition);
    particles_.reserve(settings_.totalParticles);
    valid_ = active_ = true;

    // A named picture found along the search paths (next to the file first)
    // wins; otherwise the embedded one; otherwise the cache's placeholder.
    texture_.reset();
    const std::string& name = plist.textureFileName;
    // For "fx/fire.plist" naming "spark.png", this tries "fx/spark.png" before plain "spark.png".
    std::string besideFile = folderOf(nameForLog) + name;
    if (!name.empty() && !FileUtils::instance().fullPathFor(besideFile).empty()) {
        setTextureFile(besideFile);
    } else if (!name.empty() && !FileUtils::instance().fullPathFor(name).empty()) {
        setTextureFile(name);
    } else if (!plist.textureImage.empty()) {
        setTexture(Texture::createImageData(name.empty() ? nameForLog : name, std::move(plist.textureImage),
                                            plist.textureWidth, plist.textureHeight));
    } else if (!name.empty()) {
        setTextureFile(name);
    }
    return true;
}

bool ParticleSystem::initWithTotalParticles(unsigned count) {
    settings_ = Settings();
    // A request for 150000 particles is cut to 100000, which also bounds the reserve below.
    settings_.totalParticles = std::min(count, ParticlePlist::kMaxParticles);
    particles_.clear();
    particles_.reserve(settings_.totalParticles);
    elapsed_ = emitCounter_ = 0;
    valid_ = active_ = true;
    return true;
}

void ParticleSystem::setTexture(Texture* texture) { texture_ = texture; }

void ParticleSystem::setTextureFile(const std::string& fileName) {
    texture_ = TextureCache::instance().addImage(fileName);
}

// Ends emission only: particles already alive go on moving in update() until their time runs out.
// resetSystem() is the call that discards them.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = settings_.duration;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    // A system whose load failed stays silent; only a successful init makes it valid again.
    if (!valid_) return;
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    schedule("update", [this](float dt) { update(dt); }, 0);
}

void ParticleSystem::addParticle() {
    const Settings& s = settings_;
    Particle p;
    // A life cut to 0 is dropped by the ageing loop of the same update, so it is never drawn.
    p.timeToLive = std::max(0.0f, s.life + s.lifeVar * randomMinus1To1());
    // One statement a draw: the order of a call's arguments is the compiler's
    // (right to left on x86-64, left to right on ARM), and a seeded run must
    // place its particles alike on both. The vertical offset is drawn first,
    // as gcc on x86-64 always did, so recorded runs stay as they were.
    const float offsetY = s.sourcePosVar.y * randomMinus1To1();
    const float offsetX = s.sourcePosVar.x * randomMinus1To1();
    p.pos = Vec2(offsetX, offsetY);
    p.startPos = emitterWorld_;

    // Braces evaluate their elements left to right, so these draws have a fixed order, unlike the
    // arguments of a call.
    Color4F start{clamp01(s.startColor.r + s.startColorVar.r * randomMinus1To1()),
                  clamp01(s.startColor.g + s.startColorVar.g * randomMinus1To1()),
                  clamp01(s.startColor.b + s.startColorVar.b * randomMinus1To1()),
                  clamp01(s.startColor.a + s.startColorVar.a * randomMinus1To1())};
    Color4F end{clamp01(s.endColor.r + s.endColorVar.r * randomMinus1To1()),
                clamp01(s.endColor.g + s.endColorVar.g * randomMinus1To1()),
                clamp01(s.endColor.b + s.endColorVar.b * randomMinus1To1()),
                clamp01(s.endColor.a + s.endColorVar.a * randomMinus1To1())};
    p.color = start;
    // Rates run between the clamped colours: red going from 1 to 0 over 2 seconds changes by -0.5
    // a second.
    p.deltaColor = {perSecond(end.r - start.r, p.timeToLive), perSecond(end.g - start.g, p.timeToLive),
                    perSecond(end.b - start.b, p.timeToLive), perSecond(end.a - start.a, p.timeToLive)};

    float startSize = std::max(0.0f, s.startSize + s.startSizeVar * randomMinus1To1());
    p.size = startSize;
    // With the marker value, deltaSize stays 0 and no random number is drawn for the end size.
    if (s.endSize != kEndSizeSameAsStart) {
        float endSize = std::max(0.0f, s.endSize + s.endSizeVar * randomMinus1To1());
        p.deltaSize = perSecond(endSize - startSize, p.timeToLive);
    }
    float startSpin = s.startSpin + s.startSpinVar * randomMinus1To1();
    float endSpin = s.endSpin + s.endSpinVar * randomMinus1To1();
    p.rotation = startSpin;
    p.deltaRotation = perSecond(endSpin - startSpin, p.timeToLive);

    float angle = degreesToRadians(s.angle + s.angleVar * randomMinus1To1());
    if (s.mode == Mode::Gravity) {
        float speed = s.speed + s.speedVar * randomMinus1To1();
        p.dir = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = s.radialAccel + s.radialAccelVar * randomMinus1To1();
        p.tangentialAccel = s.tangentialAccel + s.tangentialAccelVar * randomMinus1To1();
        // Negated because draw() turns clockwise for positive values: travel along (0, 1) gives
        // -90, which points the quad's right axis that way. This is set at emission; update()
        // afterwards applies only deltaRotation.
        if (s.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) * 180.0f / kPi;
    } else {
        float startRadius = s.startRadius + s.startRadiusVar * randomMinus1To1();
        float endRadius = s.endRadius + s.endRadiusVar * randomMinus1To1();
        p.radius = startRadius;
        p.deltaRadius = perSecond(endRadius - startRadius, p.timeToLive);
        p.angle = angle;
        // Holds radians per second, to match angle: a setting of 90 is stored as about 1.571.
        p.degreesPerSecond = degreesToRadians(s.rotatePerSecond + s.rotatePerSecondVar * randomMinus1To1());
    }
    particles_.push_back(p);
}

// An explicit rate wins; otherwise 200 particles with a life of 4 seconds give 50 a second. A
// result of 0 means no emission.
float ParticleSystem::effectiveEmissionRate() const {
    if (settings_.emissionRate > 0) return settings_.emissionRate;
    return settings_.life > 0 ? static_cast<float>(settings_.totalParticles) / settings_.life : 0;
}

void ParticleSystem::update(float dt) {
    if (!valid_) {
        if (autoRemoveOnFinish_) removeFromParent();
        return;
    }
    if (active_) {
        float rate = effectiveEmissionRate();
        if (rate > 0) {
            // Taken once per step, so all particles emitted in it share one origin even if the
            // node moves later.
            emitterWorld_ = nodeToWorldTransform().apply(Vec2());
            float interval = 1.0f / rate;
            // Time is not saved up while the pool is full, otherwise a burst would follow as soon
            // as places came free. With a rate of 50 and an empty counter, a step of 0.05 emits
            // two particles and carries about 0.01 over.
            if (particles_.size() < settings_.totalParticles) emitCounter_ += dt;
            while (particles_.size() < settings_.totalParticles && emitCounter_ > interval) {
                addParticle();
                emitCounter_ -= interval;
            }
        }
        elapsed_ += dt;
        // Checked after emission, so the step that passes the duration still emits. A duration of
        // -1 never stops.
        if (settings_.duration != -1 && settings_.duration < elapsed_) stopSystem();
    }

    const bool gravityMode = settings_.mode == Mode::Gravity;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap and i stays put, so the moved one is still aged and
            // stepped in this pass.
            p = particles_.back();  // order among particles does not matter
            particles_.pop_back();
            continue;
        }
        if (gravityMode) {
            Vec2 radial;
            float length = p.pos.length();
            // A particle exactly on the emitter has no outward direction; the guard avoids
            // dividing by zero.
            if (length > 0) radial = p.pos * (1.0f / length);
            // The outward direction turned a quarter: (1, 0) gives (0, 1).
            Vec2 tangential(-radial.y, radial.x);
            Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + settings_.gravity;
            // Velocity changes first and the position then uses the new velocity; swapping the two
            // lines would alter every path.
            p.dir = p.dir + accel * dt;
            p.pos = p.pos + p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // Position is rebuilt from angle and radius, so the offset drawn from sourcePosVar has
            // no effect in this mode. Angle 0 with radius 50 gives (-50, 0).
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        // Stops at 0, since a negative size would turn the quad inside out.
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // The scheduler keeps this system alive until the callback returns.
    if (autoRemoveOnFinish_ && !active_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::draw(RenderQueue& queue, const AffineTransform& toWorld) {
    if (!valid_) return;
    // Offsets in the emitter's space map to window points through the
    // emitter's current scale and rotation; the particle's own position was
    // fixed in world space when it was emitted.
    auto linear = [&toWorld](Vec2 v) { return Vec2(toWorld.a * v.x + toWorld.c * v.y, toWorld.b * v.x + toWorld.d * v.y); };
    // The four tables share one corner order: (-1, -1), (1, -1), (-1, 1), (1, 1). V is 1 where Y
    // is -1, so the picture's V axis runs against the local Y axis.
    static constexpr float kCornerU[4] = {0, 1, 0, 1};
    static constexpr float kCornerV[4] = {1, 1, 0, 0};
    static constexpr float kCornerX[4] = {-1, 1, -1, 1};
    static constexpr float kCornerY[4] = {-1, -1, 1, 1};
    // Texture and blend are the same for the whole system, so one quad is reused and only its
    // vertices are rewritten. The texture may be null.
    Quad q;
    q.texture = texture_.get();
    q.blend = settings_.blend;
    for (const Particle& p : particles_) {
        Color4B c{toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a)};
        Vec2 centre = p.startPos + linear(p.pos);
        float half = p.size * 0.5f;
        // Corner offsets: half-size axes turned by the spin (clockwise), then mapped.
        Vec2 right(half, 0), up(0, half);
        if (p.rotation != 0) {
            // A rotation of 90 makes right (0, -half) and up (half, 0), a clockwise quarter turn
            // with Y pointing up.
            float r = -degreesToRadians(p.rotation);
            float cr = std::cos(r), sr = std::sin(r);
            right = Vec2(half * cr, half * sr);
            up = Vec2(-half * sr, half * cr);
        }
        right = linear(right);
        up = linear(up);
        for (int k = 0; k < 4; ++k) {
            Vec2 w = centre + right * kCornerX[k] + up * kCornerY[k];
            q.v[k] = QuadVertex{w.x, w.y, kCornerU[k], kCornerV[k], c};
        }
        queue.add(q);
    }
}

}  // namespace eng
