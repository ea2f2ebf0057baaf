// Audio: the installed back end and the recording default.
#include "media/Audio.h"

#include <cmath>
#include <cstdio>

#include "services/Trace.h"

namespace eng {

namespace {

// Keeps the one back end that game code reaches through Audio::current(), and supplies a silent
// recorder when none is installed. The recorder stores clamped volumes and writes each call to the
// trace.
std::shared_ptr<Audio>& installed() {
    static std::shared_ptr<Audio> backend;
    return backend;
}

// Volumes are 0..1; anything else (NaN included) is brought into range.
float clampVolume(float v) {
    if (!(v > 0)) return 0;
    return v > 1 ? 1 : v;
}

std::string formatVolume(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

}  // namespace

void Audio::install(std::shared_ptr<Audio> backend) { installed() = std::move(backend); }

Audio& Audio::current() {
    // Also covers an installed null: the next call makes a fresh recorder, with volumes at 1.
    if (!installed()) installed() = std::make_shared<RecordingAudio>();
    return *installed();
}

unsigned RecordingAudio::playEffect(const std::string& fileName, bool loop) {
    trace::emit("sound", "play " + fileName + (loop ? " loop=1" : " loop=0"));
    // Ids count up from 1, one per call, whether or not the file exists.
    return next_++;
}

void RecordingAudio::stopAllEffects() { trace::emit("sound", "stop-all"); }

void RecordingAudio::setEffectsVolume(float volume) {
    effects_ = clampVolume(volume);
    trace::emit("sound", "effects-volume " + formatVolume(effects_));
}

void RecordingAudio::setBackgroundMusicVolume(float volume) {
    music_ = clampVolume(volume);
    trace::emit("sound", "music-volume " + formatVolume(music_));
}

}  // namespace eng
