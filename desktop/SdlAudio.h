// SdlAudio: sound effects through SDL2_mixer. Effects are found by file name
// (X.mp3, else X.ogg, else X.wav), decoded once and cached; volumes 0..1 map
// onto the mixer's 0..MIX_MAX_VOLUME. Every call is also traced as the
// recording back end traces it.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "media/Audio.h"

struct Mix_Chunk;

class SdlAudio : public eng::Audio {
public:
    static constexpr int kChannels = 32;  // effects that can sound at once

    // The mixer on the default sound device; with no device, one log line and
    // the recording (silent) back end, so the game plays on.
    static std::shared_ptr<eng::Audio> open();
    ~SdlAudio() override;

    unsigned playEffect(const std::string& fileName, bool loop) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return recording_.getEffectsVolume(); }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return recording_.getBackgroundMusicVolume(); }

    // The mixer channel of the last effect started, -1 if none could start.
    int lastChannel() const { return lastChannel_; }
    // The decoded sound cached for a resolved file path, or null.
    Mix_Chunk* cachedChunk(const std::string& path) const;

private:
    SdlAudio() = default;
    Mix_Chunk* chunkFor(const std::string& path);

    eng::RecordingAudio recording_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, bool> reported_;  // files already logged as missing or undecodable
    int lastChannel_ = -1;
};
