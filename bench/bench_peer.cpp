// Peer benchmark: one frame of the game, as the scene benchmarks set it up
// (the ward's steady frame, the dentist's with the shower spraying), taken
// from the running scene culled to the window, and replayed with the same
// pictures into the same 640 x 960 off-screen target by our renderer and by
// SDL2's renderer (its OpenGL ES 2 back end, on SDL's off-screen video
// driver), each frame finished by the driver. Both run in this process in
// alternating blocks of frames, so a load on the machine falls on both.
// Prints, per frame kind, the main thread's CPU time per frame (thread
// clock), the median over the blocks for each, their ratio, our draw calls,
// and the largest difference of a colour channel between the two results.
//
//   bench_peer [--blocks N] [--frames N]
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Dentist_View.h"
#include "Globals.h"
#include "HeadlessSession.h"
#include "Hospital_View.h"
#include "SceneBench.h"
#include "core/Director.h"
#include "core/RenderQueue.h"
#include "media/FontLibrary.h"
#include "media/ImageDecoder.h"
#include "media/Sprite.h"
#include "media/Texture.h"
#include "render/gles/GlesBackend.h"
#include "services/Random.h"

namespace {

using scene_bench::kFrameH;
using scene_bench::kFrameW;

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The running scene's frame as the director would queue it.
eng::RenderQueue dumpFrame() {
    eng::RenderQueue queue;
    queue.setVisibleArea(eng::Rect(0, 0, scene_bench::kWindow.width, scene_bench::kWindow.height));
    eng::Director::instance().getRunningScene()->visit(queue, eng::AffineTransform::identity());
    return queue;
}

void compare(const char* name, const eng::RenderQueue& queue, int blocks, int frames);

// Each frame is replayed while its session (and so its pictures) lives.
void wardFrame(int blocks, int frames) {
    HeadlessSession session(scene_bench::packOptions(1));
    session.launch();
    Patient_Selection_Global = 1;
    eng::Director::instance().replaceScene(Hospital_View::scene());
    session.frame();
    Hospital_View* view = scene_bench::runningLayer<Hospital_View>();
    if (!view) return;
    session.wait(3.0);  // page 1 has jumped in
    view->Happy_Expression();
    view->Button_Display(view->Shelf().Shelf_Page());
    for (eng::Sprite* hint : {view->Hints().Stethoscope_Target, view->Hints().Stethoscope_Arrow, view->Hints().Mouth_Target,
                              view->Hints().Thermometer_Arrow, view->Hints().Plaster_Arrow}) {
        hint->setOpacity(255);
    }
    for (eng::Sprite* arrow : view->Hints().Wound_Arrow) arrow->setOpacity(255);
    for (eng::Sprite* arrow : view->Hints().Splinter_Arrow) arrow->setOpacity(255);
    session.frame();
    compare("ward", dumpFrame(), blocks, frames);
}

void dentistFrame(int blocks, int frames) {
    HeadlessSession session(scene_bench::packOptions(5));
    session.launch();
    session.frame();
    Patient_Selection_Global = 2;
    eng::Random::instance().seed(5);
    eng::Director::instance().replaceScene(Dentist_View::scene());
    session.frame();
    session.wait(5.5);  // the tray has settled
    session.down(32, 387);  // the shower held where it sprays into the mouth
    session.move(200, 400);
    session.wait(1.0);
    compare("dentist", dumpFrame(), blocks, frames);
    session.up(200, 400);
}

// The pictures of a frame decoded as our store decodes them, straight alpha.
bool picturePixels(const eng::Texture& texture, eng::DecodedImage& image) {
    std::string error;
    switch (texture.kind()) {
    case eng::Texture::Kind::Text:
        return eng::FontLibrary::shared()->draw(texture.text(), texture.fontPath(), texture.fontSize(), image);
    case eng::Texture::Kind::Image:
        if (!texture.path().empty()) return eng::ImageDecoder::standard().decodeFile(texture.path(), image, error);
        return eng::ImageDecoder::standard().decode(texture.data().data(), texture.data().size(), image, error);
    default:
        return false;
    }
}

SDL_BlendFactor sdlFactor(uint32_t gl) {
    switch (gl) {
    case eng::blend::ZERO: return SDL_BLENDFACTOR_ZERO;
    case eng::blend::ONE: return SDL_BLENDFACTOR_ONE;
    case eng::blend::SRC_ALPHA: return SDL_BLENDFACTOR_SRC_ALPHA;
    case eng::blend::ONE_MINUS_SRC_ALPHA: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case eng::blend::ONE_MINUS_DST_COLOR: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    default: return SDL_BLENDFACTOR_ONE;
    }
}

SDL_BlendMode sdlBlend(eng::BlendFunc b) {
    if (b == eng::BlendFunc::alpha()) return SDL_BLENDMODE_BLEND;
    if (b == eng::BlendFunc::additive()) return SDL_BLENDMODE_ADD;
    return SDL_ComposeCustomBlendMode(sdlFactor(b.src), sdlFactor(b.dst), SDL_BLENDOPERATION_ADD, sdlFactor(b.src),
                                      sdlFactor(b.dst), SDL_BLENDOPERATION_ADD);
}

// SDL2's renderer drawing a queue as a developer would: the frame's
// pictures as SDL textures, each run of one texture and blend as one
// SDL_RenderGeometry call (SDL joins consecutive ones of the same state).
class SdlReplay {
public:
    bool open(std::string* error) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail(error);
        window_ = SDL_CreateWindow("peer", 0, 0, kFrameW, kFrameH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) return fail(error);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) return fail(error);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        if (std::strcmp(info.name, "opengles2") != 0) {
            *error = std::string("SDL chose the ") + info.name + " renderer";
            return false;
        }
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, kFrameW, kFrameH);
        if (!target_) return fail(error);
        finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        return finish_ != nullptr || fail(error);
    }
    ~SdlReplay() {
        for (auto& t : textures_) SDL_DestroyTexture(t.second);
        if (target_) SDL_DestroyTexture(target_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    // Our context was made current since: SDL's renderer makes its own
    // current again at its next call.
    void takeContext() { SDL_GL_MakeCurrent(window_, nullptr); }

    void load(const eng::RenderQueue& queue) {
        for (const eng::Quad& q : queue.quads()) {
            if (!q.texture || textures_.count(q.texture)) continue;
            eng::DecodedImage image;
            SDL_Texture* t = nullptr;
            if (picturePixels(*q.texture, image)) {
                t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image.width,
                                      image.height);
                SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
                SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            }
            textures_[q.texture] = t;
        }
        vertices_.clear();
        for (const eng::Quad& q : queue.quads()) {
            for (const eng::QuadVertex& v : q.v) {
                SDL_Vertex s;
                s.position = {v.x * kFrameW / scene_bench::kWindow.width,
                              (scene_bench::kWindow.height - v.y) * kFrameH / scene_bench::kWindow.height};
                s.color = {v.color.r, v.color.g, v.color.b, v.color.a};
                s.tex_coord = {v.u, v.v};
                vertices_.push_back(s);
            }
        }
        indices_.clear();
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const int v = int(i * 4);
            for (int k : {0, 1, 2, 2, 1, 3}) indices_.push_back(v + k);
        }
    }

    void draw(const eng::RenderQueue& queue) {
        SDL_SetRenderTarget(renderer_, target_);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const std::vector<eng::Quad>& quads = queue.quads();
        for (std::size_t first = 0; first < quads.size();) {
            std::size_t end = first + 1;
            while (end < quads.size() && quads[end].texture == quads[first].texture &&
                   quads[end].blend == quads[first].blend) {
                ++end;
            }
            SDL_Texture* t = quads[first].texture ? textures_[quads[first].texture] : nullptr;
            const SDL_BlendMode mode = sdlBlend(quads[first].blend);
            if (t) SDL_SetTextureBlendMode(t, mode);
            else SDL_SetRenderDrawBlendMode(renderer_, mode);
            SDL_RenderGeometry(renderer_, t, vertices_.data(), int(vertices_.size()), indices_.data() + first * 6,
                               int((end - first) * 6));
            first = end;
        }
        SDL_RenderFlush(renderer_);
        finish_();
    }

    std::vector<uint8_t> pixels() {
        std::vector<uint8_t> p(std::size_t(kFrameW) * kFrameH * 4);
        SDL_SetRenderTarget(renderer_, target_);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, p.data(), kFrameW * 4);
        return p;  // top row first
    }

private:
    bool fail(std::string* error) {
        *error = SDL_GetError();
        return false;
    }
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    void (*finish_)() = nullptr;
    std::map<const eng::Texture*, SDL_Texture*> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

std::vector<uint8_t> ourPixels() {
    std::vector<uint8_t> bottomUp(std::size_t(kFrameW) * kFrameH * 4), p(bottomUp.size());
    glReadPixels(0, 0, kFrameW, kFrameH, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = std::size_t(kFrameW) * 4;
    for (int y = 0; y < kFrameH; ++y) std::memcpy(&p[row * y], &bottomUp[row * (kFrameH - 1 - y)], row);
    return p;
}

int largestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (i % 4 != 3) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
    }
    return most;
}

void compare(const char* name, const eng::RenderQueue& queue, int blocks, int frames) {
    std::string error;
    auto backend = eng::gles::GlesBackend::createOffscreen(kFrameW, kFrameH, &error);
    if (!backend) {
        std::printf("%-10s skipped: %s\n", name, error.c_str());
        return;
    }
    SdlReplay sdl;
    if (!sdl.open(&error)) {
        std::printf("%-10s skipped: %s\n", name, error.c_str());
        return;
    }
    sdl.load(queue);
    auto ours = [&] {
        backend->makeCurrent();
        backend->renderer().drawFrame(queue, scene_bench::kWindow, kFrameW, kFrameH);
        glFinish();
    };
    // The first frames upload every picture; not timed.
    for (int i = 0; i < 3; ++i) ours();
    std::vector<uint8_t> ourResult = ourPixels();
    sdl.takeContext();
    for (int i = 0; i < 3; ++i) sdl.draw(queue);
    const int difference = largestDifference(ourResult, sdl.pixels());

    std::vector<double> oursMs, sdlMs;
    for (int b = 0; b < blocks; ++b) {
        backend->makeCurrent();
        double start = threadMs();
        for (int i = 0; i < frames; ++i) ours();
        oursMs.push_back((threadMs() - start) / frames);
        sdl.takeContext();
        sdl.draw(queue);  // its context current again, outside the clock
        start = threadMs();
        for (int i = 0; i < frames; ++i) sdl.draw(queue);
        sdlMs.push_back((threadMs() - start) / frames);
    }
    const double o = median(oursMs), s = median(sdlMs);
    std::printf("%-10s %6zu %6d %10.3f %10.3f %7.2f %6d\n", name, queue.size(),
                backend->renderer().drawCallsLastFrame(), o, s, o / s, difference);
}

}  // namespace

int main(int argc, char** argv) {
    int blocks = 15, frames = 40;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--blocks")) blocks = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--frames")) frames = std::max(1, std::atoi(argv[++i]));
    }
    std::printf("%-10s %6s %6s %10s %10s %7s %6s\n", "frame", "quads", "draws", "ours ms", "SDL2 ms", "ratio",
                "diff");
    wardFrame(blocks, frames);
    dentistFrame(blocks, frames);
    std::printf("ms: main-thread CPU per frame (thread clock), median of %d blocks of %d frames each;\n"
                "ratio: ours / SDL2's renderer; diff: the largest colour-channel difference of the two results\n",
                blocks, frames);
    return 0;
}
