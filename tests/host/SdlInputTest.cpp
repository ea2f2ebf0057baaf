// SDL input through SDL's own event queue (dummy video driver): mouse and
// fingers on a stretched, high-DPI window land on the right view points;
// keys and window changes become the back key and the host's calls.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "RecordingControls.h"
#include "SdlInput.h"
#include "core/Director.h"

namespace {

// Sends hand-made events through SDL's real queue into SdlInput and compares what arrives in
// RecordingControls. The small helpers each fill in one kind of event and pass it to send, which
// pushes it and then drains the queue into the handler. SetUp gives the director and the input the
// same frame of 1000 x 1200 pixels, so that view can turn a recorded pixel position back into
// design points. SDL is started and shut down around each test.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver during SDL_Init, so this must come first. The dummy driver
        // needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        // A 500 x 600 point window (not 2:3) drawn at twice the pixels.
        eng::Director::instance().reset();
        eng::Director::instance().setFrameSize(1000, 1200);
        // Exact fit scales each axis on its own: 320/1000 across and 480/1200 down. A mistake that
        // swaps or shares the factors therefore shows up in the expected points.
        eng::Director::instance().setDesignResolutionSize(320, 480, eng::ResolutionPolicy::ExactFit);
        input.setSizes(500, 600, 1000, 1200);
    }
    void TearDown() override { SDL_Quit(); }

    // Pushes through SDL's queue and hands out what comes back.
    void send(SDL_Event e) {
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        // The queue is emptied completely, so events SDL queued on its own reach the handler too,
        // and none wait for the next call.
        SDL_Event got;
        while (SDL_PollEvent(&got)) input.handle(got);
    }
    void mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        send(e);
    }
    void mouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        send(e);
    }
    // Positions are fractions of the window from 0 to 1, as SDL reports fingers, not window points
    // as for the mouse.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        send(e);
    }
    void key(SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        send(e);
    }
    void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        send(e);
    }
    eng::Vec2 view(std::size_t i) const {
        return eng::Director::instance().frameToView(controls.touches.at(i).pixels);
    }

    // Must stay declared before input, which is constructed from it; members are built in
    // declaration order.
    RecordingControls controls;
    SdlInput input{controls};
};

TEST_F(SdlInputTest, LeftMouseButtonIsTouchZeroAtTheViewPoint) {
    mouseMotion(10, 10);  // hovering is not a touch
    mouseButton(SDL_MOUSEBUTTONDOWN, 250, 300);
    mouseMotion(125, 150);
    mouseButton(SDL_MOUSEBUTTONUP, 500, 600);
    ASSERT_EQ(controls.touches.size(), 3u);
    EXPECT_EQ(controls.touches[0].phase, eng::TouchPhase::Began);
    EXPECT_EQ(controls.touches[1].phase, eng::TouchPhase::Moved);
    EXPECT_EQ(controls.touches[2].phase, eng::TouchPhase::Ended);
    for (const auto& t : controls.touches) EXPECT_EQ(t.id, 0);
    // Window centre -> frame (500, 600) pixels -> view (160, 240) points.
    EXPECT_FLOAT_EQ(controls.touches[0].pixels.x, 500);
    EXPECT_FLOAT_EQ(controls.touches[0].pixels.y, 600);
    EXPECT_NEAR(view(0).x, 160, 1e-3);
    EXPECT_NEAR(view(0).y, 240, 1e-3);
    // Window point (125, 150) is pixel (250, 300), and 250 * 0.32 = 80, 300 * 0.4 = 120.
    EXPECT_NEAR(view(1).x, 80, 1e-3);
    EXPECT_NEAR(view(1).y, 120, 1e-3);
    EXPECT_NEAR(view(2).x, 320, 1e-3);
    EXPECT_NEAR(view(2).y, 480, 1e-3);
}

TEST_F(SdlInputTest, OtherButtonsAndTouchMadeMouseEventsAreNotTouches) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    // SDL also makes mouse events out of touches and marks them with this id. Taking them would
    // count one finger twice.
    mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    mouseMotion(20, 20, SDL_TOUCH_MOUSEID);
    mouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    EXPECT_TRUE(controls.touches.empty());
}

// Large SDL finger ids are mapped to the lowest free small id: 1001 gets 0 and 1002 gets 1, then
// 1003 reuses 0 once 1001 is lifted. Six events give five touches, because motion of a finger that
// never went down is dropped.
TEST_F(SdlInputTest, FingersAreMultiTouchWithSmallIds) {
    finger(SDL_FINGERDOWN, 1001, 0.25f, 0.75f);
    finger(SDL_FINGERDOWN, 1002, 0.5f, 0.5f);
    finger(SDL_FINGERMOTION, 1002, 1.0f, 0.0f);
    finger(SDL_FINGERUP, 1001, 0.25f, 0.75f);
    finger(SDL_FINGERDOWN, 1003, 0.0f, 1.0f);  // takes the freed id 0
    finger(SDL_FINGERMOTION, 4242, 0.1f, 0.1f);  // never went down
    ASSERT_EQ(controls.touches.size(), 5u);
    EXPECT_EQ(controls.touches[0].id, 0);
    EXPECT_EQ(controls.touches[1].id, 1);
    EXPECT_EQ(controls.touches[2].id, 1);
    EXPECT_EQ(controls.touches[2].phase, eng::TouchPhase::Moved);
    EXPECT_EQ(controls.touches[3].id, 0);
    EXPECT_EQ(controls.touches[3].phase, eng::TouchPhase::Ended);
    EXPECT_EQ(controls.touches[4].id, 0);
    EXPECT_NEAR(view(0).x, 80, 1e-3);
    EXPECT_NEAR(view(0).y, 360, 1e-3);
    // The fraction 1.0 is pixel 1000 and so view x 320; y 0 is the top edge.
    EXPECT_NEAR(view(2).x, 320, 1e-3);
    EXPECT_NEAR(view(2).y, 0, 1e-3);
    EXPECT_NEAR(view(4).x, 0, 1e-3);
    EXPECT_NEAR(view(4).y, 480, 1e-3);
}

TEST_F(SdlInputTest, KeysAreTheBackKeyAndTheHostsCalls) {
    key(SDLK_ESCAPE);
    key(SDLK_BACKSPACE);
    key(SDLK_ESCAPE, 1);  // held down: not another press
    key(SDLK_F1);
    key(SDLK_F2);
    key(SDLK_F3);
    key(SDLK_F11);
    key(SDLK_F12);
    key(SDLK_a);
    // Nine key events give seven calls: the repeated Escape and the letter a add none.
    EXPECT_EQ(controls.calls, (std::vector<std::string>{"back", "back", "scale-view 91", "ad-available",
                                                        "video-shown", "fullscreen", "screenshot "}));
}

TEST_F(SdlInputTest, MinimiseAndRestoreAreBackgroundAndForeground) {
    window(SDL_WINDOWEVENT_RESTORED);  // not in the background: nothing
    window(SDL_WINDOWEVENT_MINIMIZED);
    // A second minimise in a row must not report the background again.
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(input.inBackground());
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(input.inBackground());
    EXPECT_EQ(controls.calls, (std::vector<std::string>{"background", "foreground"}));
}

}  // namespace
