// Monkey: random events over the whole game on a HeadlessSession, with the
// checks that must hold in any scene made as it goes:
//   - no sprite or particle system shows the placeholder picture (a missing file);
//   - a scene's node count stays within kNodeFactor times what it started
//     with plus kNodeGrowth;
//   - the trace clock never goes back;
//   - the done flags a scene's layers report (Layer::doneFlags) never clear.
// Events come from one source seeded with the run's seed (the game's own
// random source gets the same seed), so a seed plays the same run again.
// Taps favour the running scene's menu items not yet tapped, and touches the
// targets its layers offer (Layer::playTargets) not yet tried since the offer
// last changed (a target marked `later` waits for the others); both are found
// at run time, so a new scene's buttons and tools are reached without the
// monkey being told about them. While a scene has targets to try, or had a
// moment ago, its buttons and the back key wait; after that, the longer the
// monkey stays in one scene, the likelier the back key, so it keeps moving
// through the game.
// The monkey stops at the first broken check.
#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "HeadlessSession.h"
#include "core/Geometry.h"

#include "core/Layer.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

class Monkey {
public:
    static constexpr int kNodeFactor = 2;
    static constexpr int kNodeGrowth = 200;  // nodes

    explicit Monkey(uint32_t seed);
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Every trace line of the session (chain it into SessionOptions::traceLine).
    void observeTraceLine(const std::string& line);
    // Launches the session and plays `events` events, or fewer when a check breaks.
    void run(HeadlessSession& session, long events);

    bool held() const { return broken_.empty(); }
    const std::string& broken() const { return broken_; }  // the first broken check, or ""
    const std::set<std::string>& scenesReached() const { return scenes_; }
    // Per scene: the names of the targets its layers offered, and of those tried.
    const std::map<std::string, std::set<std::string>>& targetsOffered() const { return offered_; }
    const std::map<std::string, std::set<std::string>>& targetsTried() const { return tried_; }
    // Per scene: every done flag (Layer::doneFlags) any visit to it has set.
    const std::map<std::string, uint64_t>& flagsReached() const { return reached_; }
    // "monkey: seed S, N events, T s of game time; K scenes: A B ...; targets tried: Scene t/o ...;
    // done flags: Scene n ...; invariants held" (or "BROKEN at event N: what"); the done flags
    // part counts the flags of flagsReached() and names only scenes that set any.
    std::string summary() const;

private:
    enum class Event { MenuTap, Target, SpriteDrag, RandomTap, RandomDrag, MultiTouch, JunkTouch, Back,
                       HostCall, Background, SurfaceLost, Wait };

    Event pickEvent();
    void play(Event event);
    void check();
    void checkTree(const eng::Node& node, std::size_t& count);
    void fail(const std::string& what);

    int uniform(int lo, int hi);  // lo..hi inclusive
    double seconds(double lo, double hi);
    std::vector<eng::Layer*> layers() const;  // the running scene's layers
    // The running scene's menu items and its layers' targets, for this event.
    void look();
    template <typename T>
    const T* pickWeighted(const std::vector<T>& choices);
    bool pickSprite(eng::Vec2& at);  // a visible sprite's centre
    eng::Vec2 randomPoint();  // design units, a little beyond the canvas too
    void playTarget(eng::Vec2 from, eng::Vec2 to, float hold);  // design units
    void hostCall();
    std::string junkText();

    uint32_t seed_;
    std::mt19937 random_;
    HeadlessSession* session_ = nullptr;
    long played_ = 0;
    double gameTime_ = 0;  // seconds, at the end of the run
    double lastTraceTime_ = 0;
    std::string broken_;
    std::string sceneName_;      // from the latest `scene` trace line
    int sceneChanges_ = 0;       // `scene` lines since the last check
    long eventsInScene_ = 0;
    std::set<std::string> scenes_;
    std::set<std::string> tapped_;  // "<scene> <picture>" of the menu items tapped
    std::map<std::string, std::set<std::string>> offered_, tried_;
    // The running scene's offer (its name and its targets' names) at the last
    // look, and the targets tried since it last changed: those not tried are
    // the fresh ones, so the monkey works through a scene's targets on every
    // visit and again whenever the scene offers something new.
    std::string offer_;
    std::set<std::string> triedInOffer_;
    long lastFreshEvent_ = -1;  // eventsInScene_ when the scene last offered a fresh target (or came); -1 none yet
    std::map<std::string, uint64_t> reached_;
    // Per depth of the director's scene stack: the scene's done flags and its
    // node count on the first check since it came.
    struct Seen {
        const eng::Scene* scene = nullptr;  // which scene it is: compared, never used
        uint64_t doneFlags = 0;
        std::size_t firstNodeCount = 0;
    };
    std::vector<Seen> stack_;

    struct Choice {
        eng::Vec2 at;     // design units (a menu item's centre)
        std::string key;  // "<scene> <picture or target name>"
        bool fresh;       // not tapped or tried yet
    };
    using MenuChoice = Choice;
    struct TargetChoice : Choice {
        eng::Layer::PlayTarget target;
        bool waits = false;  // marked for later while others are fresh
    };
    std::vector<MenuChoice> menus_;
    std::vector<TargetChoice> targets_;
    int weightOf(const Choice& choice) const;
    int weightOf(const TargetChoice& choice) const;
    std::map<std::string, long> visits_;                     // per scene: times it came
    std::map<std::string, std::set<std::string>> leadsTo_;  // menu item or back key: scenes it led to
};
