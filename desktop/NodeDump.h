// NodeDump: the running scene's node tree as trace `node` lines, depth first
// in drawing order. Positions: `design` in design units (768 x 1024), `box`
// the world bounding box in window points; numbers with one decimal, scales
// with three.
#pragma once
#include <string>
#include <vector>

namespace eng {
class Node;
}

class NodeDump {
public:
    // The details of every `node` line (without time stamp and kind).
    static std::vector<std::string> lines(const eng::Node* root);
    static std::string line(const eng::Node* node, int depth);
    // A name as written after `name=`: as it is when it has no spaces or
    // quotes, else in double quotes with \" \\ \n escaped.
    static std::string quoteName(const std::string& name);
};
