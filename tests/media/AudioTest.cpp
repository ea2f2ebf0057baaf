// Audio: the recording back end's trace lines and volume range.
#include <gtest/gtest.h>

#include <cmath>

#include "MediaTestSupport.h"
#include "media/Audio.h"

// Calls RecordingAudio and compares the "sound" events that a mediatest::Capture, created before
// the calls, collects from it. Further tests check that volumes are kept between 0 and 1 and that
// Audio::current() hands out a recording back end by default and the installed one after
// install().
TEST(RecordingAudio, TracesEveryCall) {
    eng::RecordingAudio audio;
    mediatest::Capture capture;
    audio.playEffect("Ouch.mp3", false);
    audio.playEffect("HeartBeat.mp3", true);
    audio.stopAllEffects();
    audio.setEffectsVolume(0.8f);
    audio.setBackgroundMusicVolume(0.0f);
    audio.setEffectsVolume(1.0f);
    // Volumes are written in short form, 0.8 and 0 rather than 0.800000, and loop as 0 or 1.
    EXPECT_EQ(capture.events, (std::vector<std::string>{
                                  "sound play Ouch.mp3 loop=0",
                                  "sound play HeartBeat.mp3 loop=1",
                                  "sound stop-all",
                                  "sound effects-volume 0.8",
                                  "sound music-volume 0",
                                  "sound effects-volume 1",
                              }));
}

TEST(RecordingAudio, VolumesStayInRange) {
    struct Case { float in, out; };
    // NaN compares false with both bounds, so a plain clamp would let it through; it has to come
    // out as 0.
    const Case cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f}};
    eng::RecordingAudio audio;
    for (const Case& c : cases) {
        audio.setEffectsVolume(c.in);
        audio.setBackgroundMusicVolume(c.in);
        EXPECT_EQ(audio.getEffectsVolume(), c.out);
        EXPECT_EQ(audio.getBackgroundMusicVolume(), c.out);
    }
}

TEST(Audio, DefaultBackEndRecords) {
    mediatest::Capture capture;
    eng::Audio::current().playEffect("Medicine.mp3");
    EXPECT_EQ(capture.events.back(), "sound play Medicine.mp3 loop=0");
    auto mine = std::make_shared<eng::RecordingAudio>();
    eng::Audio::install(mine);
    // Comparing addresses shows that current() returns the installed object itself.
    EXPECT_EQ(&eng::Audio::current(), mine.get());
    eng::Audio::install(nullptr);
}
