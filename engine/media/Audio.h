// Audio: the sound-effect and music interface the game talks to. The host
// installs its back end (SDL2_mixer on the desktop); the default back end
// plays nothing and records each call in the trace. Volumes are 0..1.
#pragma once
#include <memory>
#include <string>

namespace eng {

class Audio {
public:
    virtual ~Audio() = default;
    // Effect named X.mp3 plays from X.mp3, X.ogg or X.wav along the search paths.
    virtual unsigned playEffect(const std::string& fileName, bool loop = false) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    static void install(std::shared_ptr<Audio> backend);
    static Audio& current();
};

// The default back end: silent, traces `sound play X loop=0|1`,
// `sound stop-all`, `sound effects-volume V`, `sound music-volume V`.
class RecordingAudio : public Audio {
public:
    unsigned playEffect(const std::string& fileName, bool loop) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effects_; }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return music_; }

private:
    float effects_ = 1, music_ = 1;
    unsigned next_ = 1;
};

}  // namespace eng
