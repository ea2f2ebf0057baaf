// NodeDump: one line per node with its place, look and running actions.
#include "NodeDump.h"

#include <cstdio>

#include "SceneLayout.h"
#include "core/Director.h"
#include "core/Node.h"

namespace {

// Pre-order walk: a node's line goes in before those of its children, so the `d=` values and the
// order of the lines are enough to rebuild the tree. Nothing is filtered, so hidden nodes are
// listed too, with visible=0.
void visit(const eng::Node* node, int depth, std::vector<std::string>& out) {
    out.push_back(NodeDump::line(node, depth));
    for (const eng::Node* child : node->getChildren()) visit(child, depth + 1, out);
}

// Keeps "-0.0" out of the dump.
double tidy(double v) { return v == 0 ? 0.0 : v; }

}  // namespace

// A null root gives an empty list.
std::vector<std::string> NodeDump::lines(const eng::Node* root) {
    std::vector<std::string> out;
    if (root) visit(root, 0, out);
    return out;
}

std::string NodeDump::quoteName(const std::string& name) {
    bool plain = true;
    // The cast matters where char is signed: bytes of 0x80 and above would be negative and fail
    // the test, so UTF-8 names stay unquoted. An empty name counts as plain and leaves nothing
    // after `name=`.
    for (char c : name) plain = plain && static_cast<unsigned char>(c) > 0x20 && c != '"' && c != '\\' && c != 0x7f;
    if (plain) return name;
    std::string out = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') (out += '\\') += c;
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out + "\"";
}

std::string NodeDump::line(const eng::Node* node, int depth) {
    eng::Size win = eng::Director::instance().getWinSize();
    // A position is relative to the parent, so the parent does the conversion; a root's position
    // is taken as world space already.
    eng::Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                                        : node->getPosition();
    // Scales window points to design units: in a window 384 wide, x=192 becomes 192 * 768 / 384 =
    // 384. A window with no size yet gives 0 instead of a division by zero.
    double designX = win.width > 0 ? world.x * double(SceneLayout::kDesignWidth) / win.width : 0;
    double designY = win.height > 0 ? world.y * double(SceneLayout::kDesignHeight) / win.height : 0;
    eng::Size content = node->getContentSize();
    eng::Rect box = node->nodeToWorldTransform().apply(eng::Rect(0, 0, content.width, content.height));

    char numbers[512];
    // Only numbers go through the fixed buffer; the type and the name, whose length is open, are
    // joined as strings below.
    std::snprintf(numbers, sizeof numbers,
                  " z=%d tag=%d design=%.1f,%.1f scale=%.3f,%.3f rot=%.1f opacity=%d visible=%d "
                  "box=%.1f,%.1f,%.1f,%.1f actions=%u",
                  node->getZOrder(), node->getTag(), tidy(designX), tidy(designY), tidy(node->getScaleX()),
                  tidy(node->getScaleY()), tidy(node->getRotation()), int(node->getOpacity()),
                  node->isVisible() ? 1 : 0, tidy(box.minX()), tidy(box.minY()), tidy(box.maxX()),
                  tidy(box.maxY()), node->numberOfRunningActions());
    return "d=" + std::to_string(depth) + " type=" + node->typeName() + " name=" + quoteName(node->dumpName()) +
           numbers;
}
