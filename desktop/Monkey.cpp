// Monkey: weighted random events and the checks made after each.
#include "Monkey.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "DesignSpace.h"
#include "core/Director.h"
#include "core/Layer.h"
#include "core/Menu.h"
#include "core/Scene.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"
#include "media/Texture.h"

namespace {

// Relative weights of the events; the back key's grows with the events spent
// in one scene, so no scene keeps the monkey for long.
constexpr int kWeightMenuTap = 40;   // at most; see kWeightPerChoice
constexpr int kWeightTarget = 50;    // at most
constexpr int kWeightPerChoice = 3;  // per unit of a menu item's or target's own weight
constexpr int kWeightSpriteDrag = 10;
constexpr int kWeightRandomTap = 10;
constexpr int kWeightRandomDrag = 6;
constexpr int kWeightMultiTouch = 4;
constexpr int kWeightJunkTouch = 1;
constexpr int kWeightBackFirst = 1;
constexpr int kWeightBackMost = 30;
constexpr int kEventsPerBackWeight = 15;  // events in one scene per step of the back key's weight
// Events a scene counts as busy after it last offered a fresh target, or
// after it came when it has offered targets on an earlier visit: time for
// what it offers next to arrive (a shelf page jumping in, say).
constexpr long kBusyEvents = 15;
constexpr int kWeightHostCall = 3;
constexpr int kWeightBackground = 1;
constexpr int kWeightSurfaceLost = 1;
constexpr int kWeightWait = 8;
constexpr int kWeightWaitWhileWorking = 150;  // while a layer asks to be left alone (Layer::playWaiting)
// A menu item or target not yet tried is this many times likelier than one tried.
constexpr int kNewFavour = 6;
// A menu item known to lead to the least visited scene is up to this much
// likelier than one that leads nowhere new, so the monkey spreads its time
// over every scene it has found.
constexpr int kLeadFavour = 12;

constexpr float kDesignMargin = 40.0f;  // design units a random touch may fall outside the canvas

bool visibleInTree(const eng::Node& node) {
    for (const eng::Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

eng::Rect worldBox(const eng::Node& node) {
    eng::Size content = node.getContentSize();
    return node.nodeToWorldTransform().apply(eng::Rect(0, 0, content.width, content.height));
}

eng::Vec2 toDesign(eng::Vec2 window) { return DesignSpace::fromWindow(window, eng::Director::instance().getWinSize()); }

bool inWindow(eng::Vec2 p) {
    eng::Size win = eng::Director::instance().getWinSize();
    return p.x >= 0 && p.y >= 0 && p.x <= win.width && p.y <= win.height;
}

template <typename F>
void walk(eng::Node& node, const F& visit) {
    visit(node);
    for (eng::Node* child : node.getChildren()) walk(*child, visit);
}

}  // namespace

Monkey::Monkey(uint32_t seed) : seed_(seed), random_(seed) {}

// The standard's distributions may differ from one library to another (the
// engine's mt19937 does not): these reductions give every build the same run.
int Monkey::uniform(int lo, int hi) {
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<int64_t>(static_cast<uint64_t>(random_()) % span));
}
double Monkey::seconds(double lo, double hi) {
    return lo + (hi - lo) * (static_cast<double>(random_()) / 4294967296.0);  // 2^32: [lo, hi)
}

void Monkey::observeTraceLine(const std::string& line) {
    double t = std::strtod(line.c_str(), nullptr);
    if (t < lastTraceTime_) {
        char what[96];
        std::snprintf(what, sizeof what, "the trace clock went back from %.3f to %.3f", lastTraceTime_, t);
        fail(what);
    }
    lastTraceTime_ = std::max(lastTraceTime_, t);
    std::size_t kind = line.find(' ');
    if (kind != std::string::npos && line.compare(kind + 1, 6, "scene ") == 0) {
        sceneName_ = line.substr(kind + 7);
        scenes_.insert(sceneName_);
        ++visits_[sceneName_];
        ++sceneChanges_;
        eventsInScene_ = 0;
        auto offered = offered_.find(sceneName_);
        lastFreshEvent_ = offered != offered_.end() && !offered->second.empty() ? 0 : -1;
    }
}

void Monkey::fail(const std::string& what) {
    if (!broken_.empty()) return;
    broken_ = "event " + std::to_string(played_) + " in " + (sceneName_.empty() ? "no scene" : sceneName_) + ": " +
              what;
}

void Monkey::run(HeadlessSession& session, long events) {
    session_ = &session;
    session.launch();
    session.frame();
    check();
    for (played_ = 0; played_ < events && held();) {
        Event event = pickEvent();
        ++played_;
        ++eventsInScene_;
        play(event);
        check();
    }
    gameTime_ = session.now();
    session_ = nullptr;
}

std::vector<eng::Layer*> Monkey::layers() const {
    std::vector<eng::Layer*> out;
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return out;
    for (eng::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<eng::Layer*>(child)) out.push_back(layer);
    return out;
}

void Monkey::look() {
    menus_.clear();
    targets_.clear();
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return;
    walk(*scene, [&](eng::Node& node) {
        auto* item = dynamic_cast<eng::MenuItem*>(&node);
        auto* menu = item ? dynamic_cast<eng::Menu*>(item->getParent()) : nullptr;
        if (!menu || !item->isEnabled() || !menu->isEnabled() || !visibleInTree(*item)) return;
        eng::Rect box = worldBox(*item);
        // Shrunk to nothing (a closed colour picker's buttons): no finger can press it.
        if (!(box.size.width > 0 && box.size.height > 0)) return;
        eng::Vec2 centre(box.midX(), box.midY());
        std::string key = sceneName_ + " " + item->dumpName();
        bool fresh = tapped_.count(key) == 0;
        if (inWindow(centre)) menus_.push_back({toDesign(centre), std::move(key), fresh});
    });
    // Every scene looked at has an entry in both maps, empty or not.
    std::set<std::string>& offered = offered_[sceneName_];
    tried_.try_emplace(sceneName_);
    std::string offer = sceneName_;
    for (eng::Layer* layer : layers())
        for (eng::Layer::PlayTarget& t : layer->playTargets()) {
            offered.insert(t.name);
            offer += "|" + t.name;
            std::string key = sceneName_ + " " + t.name;
            targets_.push_back({{eng::Vec2(), std::move(key), false}, std::move(t)});
        }
    // What the scene offers has changed (a page turned, a treatment done, a
    // new visit): every target is worth a try again.
    if (offer != offer_) {
        offer_ = std::move(offer);
        triedInOffer_.clear();
    }
    // A target marked for later waits (weighs nothing) until every other one has been tried.
    bool freshNow = false;
    for (TargetChoice& t : targets_) {
        t.fresh = triedInOffer_.count(t.target.name) == 0;
        freshNow = freshNow || (t.fresh && !t.target.later);
    }
    for (TargetChoice& t : targets_) t.waits = freshNow && t.target.later;
}

int Monkey::weightOf(const Choice& choice) const {
    if (choice.fresh) return kNewFavour;
    auto leads = leadsTo_.find(choice.key);
    if (leads == leadsTo_.end()) return 1;
    long fewest = std::numeric_limits<long>::max();
    for (const auto& [scene, times] : visits_) fewest = std::min(fewest, times);
    if (visits_.empty()) fewest = 0;
    long destination = std::numeric_limits<long>::max();
    for (const std::string& scene : leads->second) {
        auto v = visits_.find(scene);
        destination = std::min(destination, v == visits_.end() ? 0 : v->second);
    }
    return 1 + static_cast<int>(kLeadFavour * (fewest + 1) / (destination + 1));
}

int Monkey::weightOf(const TargetChoice& choice) const {
    return choice.waits ? 0 : weightOf(static_cast<const Choice&>(choice));
}

template <typename T>
const T* Monkey::pickWeighted(const std::vector<T>& choices) {
    if (choices.empty()) return nullptr;
    int total = 0;
    for (const T& c : choices) total += weightOf(c);
    int pick = uniform(0, total - 1);
    for (const T& c : choices) {
        pick -= weightOf(c);
        if (pick < 0) return &c;
    }
    return &choices.back();
}

Monkey::Event Monkey::pickEvent() {
    look();
    // Buttons and targets weigh what their choices weigh together, so a way
    // to a scene seldom seen outweighs a way back to one seen often.
    int menu = 0, target = 0;
    for (const MenuChoice& m : menus_) menu += weightOf(m);
    bool freshTarget = false;
    for (const TargetChoice& t : targets_) {
        target += weightOf(t);
        freshTarget = freshTarget || t.fresh;
    }
    // While a scene still has targets to try, or had a moment ago (its next
    // ones may be on their way in), its buttons (the way out among them) and
    // the back key wait.
    bool working = false;
    for (eng::Layer* layer : layers()) working = working || layer->playWaiting();
    if (freshTarget || working) lastFreshEvent_ = eventsInScene_;
    const bool busy = lastFreshEvent_ >= 0 && eventsInScene_ - lastFreshEvent_ <= kBusyEvents;
    menu = busy ? 1 : std::min(kWeightMenuTap, menu * kWeightPerChoice);
    target = std::min(kWeightTarget, target * kWeightPerChoice);
    int back = std::min<long>(busy ? kWeightBackFirst : kWeightBackMost,
                              kWeightBackFirst + eventsInScene_ / kEventsPerBackWeight);
    const std::pair<Event, int> weights[] = {
        {Event::MenuTap, menu},                 {Event::Target, target},
        {Event::SpriteDrag, kWeightSpriteDrag}, {Event::RandomTap, kWeightRandomTap},
        {Event::RandomDrag, kWeightRandomDrag}, {Event::MultiTouch, kWeightMultiTouch},
        {Event::JunkTouch, kWeightJunkTouch},   {Event::Back, back},
        {Event::HostCall, kWeightHostCall},     {Event::Background, kWeightBackground},
        {Event::SurfaceLost, kWeightSurfaceLost}, {Event::Wait, working ? kWeightWaitWhileWorking : kWeightWait},
    };
    int total = 0;
    for (const auto& w : weights) total += w.second;
    int pick = uniform(0, total - 1);
    for (const auto& w : weights) {
        if (pick < w.second) return w.first;
        pick -= w.second;
    }
    return Event::Wait;
}

// Each draw in a statement of its own: the order in which a call's arguments
// are worked out is the compiler's choice, and a seed must play the same run
// under every compiler.
eng::Vec2 Monkey::randomPoint() {
    const float x = static_cast<float>(seconds(-kDesignMargin, DesignSpace::kWidth + kDesignMargin));
    const float y = static_cast<float>(seconds(-kDesignMargin, DesignSpace::kHeight + kDesignMargin));
    return eng::Vec2(x, y);
}

bool Monkey::pickSprite(eng::Vec2& at) {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return false;
    std::vector<eng::Vec2> centres;
    walk(*scene, [&](eng::Node& node) {
        if (!dynamic_cast<eng::Sprite*>(&node) || node.getOpacity() == 0 || !visibleInTree(node)) return;
        eng::Rect box = worldBox(node);
        eng::Vec2 centre(box.midX(), box.midY());
        if (inWindow(centre)) centres.push_back(centre);
    });
    if (centres.empty()) return false;
    at = toDesign(centres[static_cast<std::size_t>(uniform(0, static_cast<int>(centres.size()) - 1))]);
    return true;
}

void Monkey::playTarget(eng::Vec2 from, eng::Vec2 to, float hold) {
    HeadlessSession& s = *session_;
    constexpr int kMoves = 8;
    s.down(from.x, from.y);
    for (int i = 1; i <= kMoves; ++i) {
        s.frame();
        float f = static_cast<float>(i) / kMoves;
        s.move(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
    }
    // The finger stays on the target, rubbing a little, as a child's does.
    constexpr double kRubEvery = 0.1;  // seconds
    constexpr float kRub = 6.0f;       // design units
    for (double held = 0; held < hold; held += kRubEvery) {
        s.wait(kRubEvery);
        const float dx = static_cast<float>(seconds(-kRub, kRub));
        const float dy = static_cast<float>(seconds(-kRub, kRub));
        s.move(to.x + dx, to.y + dy);
    }
    s.frame();
    s.up(to.x, to.y);
}

std::string Monkey::junkText() {
    static const char* const kTexts[] = {"", "91", "-7", "2147483648", "99999999999999999999", "1e309", "nan",
                                         "  42abc", "\xff\xfe\x80", "0x1F", "+", "3.9", "\t\n12"};
    if (uniform(0, 2) > 0) return kTexts[uniform(0, static_cast<int>(std::size(kTexts)) - 1)];
    std::string text(static_cast<std::size_t>(uniform(0, 64)), ' ');
    for (char& c : text) c = static_cast<char>(uniform(1, 255));
    return text;
}

void Monkey::hostCall() {
    switch (uniform(0, 3)) {
        case 0:
        case 1: session_->hostScaleView(junkText()); break;
        case 2: session_->hostAdAvailable(); break;
        default: session_->hostVideoShown(); break;
    }
}

void Monkey::play(Event event) {
    HeadlessSession& s = *session_;
    eng::Vec2 a, b;
    std::string leadKey;  // a menu item or the back key: where it led is learnt
    const std::string sceneBefore = sceneName_;
    switch (event) {
        case Event::MenuTap:
            if (const MenuChoice* m = pickWeighted(menus_)) {
                tapped_.insert(m->key);
                leadKey = m->key;
                a = m->at;
            } else {
                a = randomPoint();
            }
            s.tap(a.x, a.y);
            break;
        case Event::Target:
            if (const TargetChoice* t = pickWeighted(targets_)) {
                tried_[sceneName_].insert(t->target.name);
                triedInOffer_.insert(t->target.name);
                leadKey = t->key;
                playTarget(toDesign(t->target.from), toDesign(t->target.to), t->target.hold);
            } else {
                a = randomPoint();
                s.tap(a.x, a.y);
            }
            break;
        case Event::SpriteDrag:
            if (!pickSprite(a)) a = randomPoint();
            if (!pickSprite(b)) b = randomPoint();
            {
                const double time = seconds(0.05, 1.5);
                const int steps = uniform(1, 20);
                s.drag(a.x, a.y, b.x, b.y, time, steps);
            }
            break;
        case Event::RandomTap:
            a = randomPoint();
            s.tap(a.x, a.y);
            break;
        case Event::RandomDrag:
            a = randomPoint();
            b = randomPoint();
            {
                const double time = seconds(0, 2);
                const int steps = uniform(1, 30);
                s.drag(a.x, a.y, b.x, b.y, time, steps);
            }
            break;
        case Event::MultiTouch: {
            int fingers = uniform(2, 4);
            std::vector<eng::Vec2> at;
            for (int id = 0; id < fingers; ++id) {
                at.push_back(randomPoint());
                s.down(at.back().x, at.back().y, id);
                if (uniform(0, 1)) s.frame();
            }
            for (int step = uniform(0, 10); step > 0; --step) {
                int id = uniform(0, fingers - 1);
                eng::Vec2 to = randomPoint();
                at[static_cast<std::size_t>(id)] = to;
                s.move(to.x, to.y, id);
                s.frame();
            }
            for (int id = fingers - 1; id >= 0; --id) {
                const eng::Vec2 last = at[static_cast<std::size_t>(id)];
                s.up(last.x, last.y, id);
            }
            break;
        }
        case Event::JunkTouch: {
            // What a hostile host may hand over; the engine drops it at the door.
            const float kJunk[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                   -std::numeric_limits<float>::infinity(), 1e30f, -1e30f};
            float x = kJunk[uniform(0, 4)], y = uniform(0, 1) ? kJunk[uniform(0, 4)] : 500.0f;
            s.down(x, y);
            s.frame();
            s.move(y, x);
            s.up(x, y);
            break;
        }
        case Event::Back:
            leadKey = sceneName_ + " back";
            s.back();
            break;
        case Event::HostCall: hostCall(); break;
        case Event::Background:
            s.background();
            s.wait(seconds(0.02, 2));
            s.foreground();
            break;
        case Event::SurfaceLost: s.surfaceLost(); break;
        case Event::Wait: s.wait(uniform(0, 9) == 0 ? seconds(2, 7) : seconds(0.02, 1)); break;
    }
    s.frame();
    if (!leadKey.empty() && sceneName_ != sceneBefore) leadsTo_[leadKey].insert(sceneName_);
}

void Monkey::checkTree(const eng::Node& node, std::size_t& count) {
    ++count;
    const eng::Texture* texture = nullptr;
    if (auto* sprite = dynamic_cast<const eng::Sprite*>(&node)) texture = sprite->getTexture();
    else if (auto* particles = dynamic_cast<const eng::ParticleSystem*>(&node)) texture = particles->getTexture();
    if (texture && texture->kind() == eng::Texture::Kind::Placeholder)
        fail(std::string("a ") + node.typeName() + " shows the placeholder for " + texture->name());
    for (const eng::Node* child : node.getChildren()) checkTree(*child, count);
}

void Monkey::check() {
    eng::Director& director = eng::Director::instance();
    // A scene change asked for in the last frame shows in the next one: look
    // again once the running scene and the stack agree.
    if (director.hasPendingScene()) return;
    std::size_t depth = director.sceneCount();
    eng::Scene* scene = director.getRunningScene();
    // After one change, scenes can be told apart by address: the new scene was
    // made while every scene last seen was still alive.
    if (sceneChanges_ == 1 && depth > 0 && depth < stack_.size() && stack_[depth - 1].scene == scene) {
        stack_.resize(depth);  // popped back to a scene it covered
    } else if (sceneChanges_ == 1) {
        // A push, a replace of the top or of the whole stack: the top is new,
        // and what it covers is what was there up to the new depth.
        stack_.resize(depth > 0 ? std::min(depth - 1, stack_.size()) : 0);
        stack_.resize(depth);
    } else if (sceneChanges_ > 1) {
        // Several changes between two looks: a scene made after another has
        // gone may have taken its address, so every scene starts afresh.
        stack_.clear();
        stack_.resize(depth);
    }
    sceneChanges_ = 0;
    if (!scene || stack_.empty()) return;
    if (!stack_.back().scene) stack_.back().scene = scene;

    std::size_t nodes = 0;
    checkTree(*scene, nodes);
    uint64_t flags = 0;
    for (eng::Layer* layer : layers()) flags |= layer->doneFlags();

    Seen& seen = stack_.back();
    if (seen.firstNodeCount == 0) {
        seen.firstNodeCount = nodes;
    } else if (nodes > seen.firstNodeCount * kNodeFactor + kNodeGrowth) {
        fail("the scene grew from " + std::to_string(seen.firstNodeCount) + " to " + std::to_string(nodes) +
             " nodes");
    }
    if ((seen.doneFlags & ~flags) != 0) {
        char what[96];
        std::snprintf(what, sizeof what, "done flags cleared: %#llx became %#llx",
                      static_cast<unsigned long long>(seen.doneFlags), static_cast<unsigned long long>(flags));
        fail(what);
    }
    seen.doneFlags |= flags;
    reached_[sceneName_] |= flags;
}

std::string Monkey::summary() const {
    char head[160];
    std::snprintf(head, sizeof head, "monkey: seed %u, %ld events, %.1f s of game time; ", seed_, played_,
                  session_ ? session_->now() : gameTime_);
    std::string out = head + std::to_string(scenes_.size()) + " scenes:";
    for (const std::string& scene : scenes_) out += " " + scene;
    out += "; targets tried:";
    bool any = false;
    for (const auto& [scene, names] : offered_) {
        if (names.empty()) continue;
        auto tried = tried_.find(scene);
        std::size_t n = tried == tried_.end() ? 0 : tried->second.size();
        out += " " + scene + " " + std::to_string(n) + "/" + std::to_string(names.size());
        any = true;
    }
    if (!any) out += " none offered";
    std::string flags;
    for (const auto& [scene, bits] : reached_)
        if (bits != 0) flags += " " + scene + " " + std::to_string(std::bitset<64>(bits).count());
    if (!flags.empty()) out += "; done flags:" + flags;
    out += held() ? "; invariants held" : "; BROKEN at " + broken_;
    return out;
}
