// MessageOverlay: a label on top of the running scene that removes itself.
#include "MessageOverlay.h"

#include <climits>

#include "core/Action.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "media/Label.h"

namespace {
// The packages the build needs include this font, so no look-up is logged.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kFontSize = 16;  // window points
}  // namespace

std::string MessageOverlay::line(const std::string& title, const std::string& text) {
    if (title.empty() || title == text) return text;
    if (text.empty()) return title;
    return title + ": " + text;
}

void MessageOverlay::show(const std::string& title, const std::string& text) {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return;
    scene->removeChildByTag(kTag);
    eng::LabelTTF* label = eng::LabelTTF::create(line(title, text), kFont, kFontSize);
    eng::Size window = eng::Director::instance().getWinSize();
    label->setPosition(window.width / 2, window.height - 2 * kFontSize);
    label->setColor({40, 40, 40});
    label->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kSeconds), eng::CallFuncN::create([](eng::Node* node) { node->removeFromParent(); })}));
    scene->addChild(label, INT_MAX, kTag);
}
