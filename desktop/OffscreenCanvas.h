// OffscreenCanvas: the game's renderer drawing with no display, into an EGL
// off-screen context of the frame size: headless screenshots, and every frame
// when a run measures its drawing.
#pragma once
#include <memory>
#include <string>

namespace eng {
class Node;
class Renderer;
}  // namespace eng

class OffscreenCanvas {
public:
    // Null, with the reason in *error, when this build cannot draw. The GL
    // context is made in the background: ready() waits for it, as does
    // everything that draws.
    static std::unique_ptr<OffscreenCanvas> create(int width, int height, std::string* error);
    // False, with the reason in *error, when no GL context could be made.
    bool ready(std::string* error);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // Draws the tree under `root` as it stands now and writes it as PNG.
    bool drawAndSave(eng::Node* root, const std::string& pngPath, std::string* error);
    // The host hands over a new surface: a new context, every texture uploaded again.
    bool recreateContext(std::string* error);
    // The renderer as the director's, for runs that draw every frame; each
    // frame is finished before drawFrame returns, so its time is all counted.
    std::shared_ptr<eng::Renderer> frameRenderer();

private:
    OffscreenCanvas() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
