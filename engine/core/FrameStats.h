// FrameStats: what one frame cost and drew, for --stats, the trace's `frame`
// lines and the benchmarks. Times are real (a steady clock), whatever clock
// drives the game.
#pragma once
#include <cstddef>

namespace eng {

// The renderer's share of a frame.
struct RenderStats {
    int drawCalls = 0;
    std::size_t quads = 0;         // sent to the GPU
    std::size_t droppedQuads = 0;  // not sent: off the window or fully transparent
    std::size_t pictureBytes = 0;  // decoded pictures held, on the GPU and waiting to go there
    int latePictures = 0;          // decoded or finished for their first draw, not ahead
    double finishMs = 0;           // waiting for the GPU to finish, when the renderer does
    double aheadUploadMs = 0;      // uploading pictures decoded ahead (and deleting released ones)
};

struct FrameStats {
    unsigned long frame = 0;  // the director's frame count when it ran
    double frameMs = 0;       // the whole frame: queued work, update, drawing
    double drawMs = 0;        // visiting the tree and submitting (and finishing, when the renderer does)
    RenderStats render;
};

}  // namespace eng
