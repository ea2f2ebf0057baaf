// SDL2_mixer sound on SDL's dummy audio driver: the right file (X.mp3 falling
// back to X.wav), once or looping, stop-all, volumes; and no device at all.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "SdlAudio.h"
#include "TraceWriter.h"
#include "media/FileUtils.h"
#include "services/Log.h"

namespace {

// A mono 16-bit WAV of `ms` milliseconds of a quiet square wave.
void writeWav(const std::string& path, int ms) {
    const uint32_t rate = 22050, samples = rate * ms / 1000, dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](uint16_t v) { out.put(char(v & 0xff)); out.put(char(v >> 8)); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);         // PCM
    u16(1);         // mono
    u32(rate);
    u32(rate * 2);  // bytes per second
    u16(2);         // block align
    u16(16);        // bits per sample
    out.write("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i) u16((i / 50) % 2 ? 2000 : uint16_t(-2000));
}

// Polls until `done` or about five seconds have passed.
template <class F>
bool eventually(F done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::setSink([this](const std::string& l) { logs.push_back(l); });
        // One folder per test: CTest runs the tests of this suite side by side.
        folder = ::testing::TempDir() + "/sdl_audio_test_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::system(("mkdir -p " + folder).c_str());
        writeWav(folder + "/Beep.wav", 60);
        eng::FileUtils::instance().setSearchPaths({folder});
    }
    void TearDown() override {
        eng::Log::setSink(nullptr);
        std::remove((folder + "/Beep.wav").c_str());
    }

    std::string folder;
    std::vector<std::string> logs;
};

TEST_F(SdlAudioTest, PlaysTheRightFileOnceOrLoopingAndStopsAll) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> trace;
    TraceWriter writer([] { return 0.0; }, [&](const std::string& l) { trace.push_back(l); });
    std::shared_ptr<eng::Audio> backend = SdlAudio::open();
    auto* audio = dynamic_cast<SdlAudio*>(backend.get());
    ASSERT_NE(audio, nullptr) << (logs.empty() ? "" : logs[0]);

    audio->setEffectsVolume(0.5f);
    audio->playEffect("Beep.mp3", true);  // only Beep.wav exists
    int looping = audio->lastChannel();
    audio->playEffect("Beep.mp3", false);
    int once = audio->lastChannel();
    ASSERT_GE(looping, 0);
    ASSERT_GE(once, 0);
    EXPECT_NE(looping, once);
    Mix_Chunk* chunk = audio->cachedChunk(folder + "/Beep.wav");
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(Mix_GetChunk(looping), chunk);
    EXPECT_EQ(Mix_GetChunk(once), chunk);  // decoded once, shared
    EXPECT_EQ(Mix_Volume(once, -1), 64);   // 0.5 of MIX_MAX_VOLUME

    // The 60 ms effect played once ends; the looping one keeps sounding.
    EXPECT_TRUE(eventually([&] { return Mix_Playing(once) == 0; }));
    EXPECT_EQ(Mix_Playing(looping), 1);

    audio->stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio->setEffectsVolume(0);
    EXPECT_EQ(Mix_Volume(looping, -1), 0);
    audio->setBackgroundMusicVolume(0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.25f);

    EXPECT_EQ(trace, (std::vector<std::string>{"0.000 sound effects-volume 0.5", "0.000 sound play Beep.mp3 loop=1",
                                               "0.000 sound play Beep.mp3 loop=0", "0.000 sound stop-all",
                                               "0.000 sound effects-volume 0", "0.000 sound music-volume 0.25"}));
}

TEST_F(SdlAudioTest, AMissingSoundIsLoggedOnceAndNothingPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::shared_ptr<eng::Audio> backend = SdlAudio::open();
    auto* audio = dynamic_cast<SdlAudio*>(backend.get());
    ASSERT_NE(audio, nullptr);
    audio->playEffect("Nothing.mp3", false);
    audio->playEffect("Nothing.mp3", false);
    EXPECT_EQ(audio->lastChannel(), -1);
    EXPECT_EQ(logs, (std::vector<std::string>{"Audio: no sound file for Nothing.mp3"}));
}

TEST_F(SdlAudioTest, NoSoundDeviceGivesOneLogLineAndSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::shared_ptr<eng::Audio> backend = SdlAudio::open();
    EXPECT_EQ(dynamic_cast<SdlAudio*>(backend.get()), nullptr);
    ASSERT_NE(dynamic_cast<eng::RecordingAudio*>(backend.get()), nullptr);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].rfind("Audio: no sound device", 0), 0u) << logs[0];
    backend->playEffect("Beep.mp3", false);  // the game plays on
}

}  // namespace
