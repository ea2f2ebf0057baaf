// SdlAudio: Mix_OpenAudio on the default device, one chunk per sound file,
// effects on any free channel.
#include "SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "media/FileUtils.h"
#include "services/Log.h"

namespace {

// Plays sound effects through SDL_mixer, with a recording back end beside it that gets each call
// first and holds the volumes and effect ids. An effect goes from file name to full path to a
// decoded chunk, kept until the destructor, and then to a free channel. When the device cannot be
// opened, open() returns the recording back end alone.
int mixerVolume(float volume) {
    // Clamps to 0..1, and NaN becomes 0 because it fails the first comparison. With MIX_MAX_VOLUME
    // at 128, a volume of 0.5 gives 64.
    float v = volume > 0 ? (volume < 1 ? volume : 1.0f) : 0.0f;
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

}  // namespace

std::shared_ptr<eng::Audio> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        eng::log("Audio: no sound device (%s); playing silently", SDL_GetError());
        return std::make_shared<eng::RecordingAudio>();
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        eng::log("Audio: no sound device (%s); playing silently", Mix_GetError());
        // Undoes the steps that did succeed, in reverse order, before falling back to silence.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_shared<eng::RecordingAudio>();
    }
    Mix_AllocateChannels(kChannels);
    std::shared_ptr<SdlAudio> audio(new SdlAudio);
    // The mixer starts at full volume; the engine's model starts at 1 too.
    Mix_Volume(-1, MIX_MAX_VOLUME);
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    return audio;
}

SdlAudio::~SdlAudio() {
    // Channels are halted first so that none still plays a chunk being freed, and the chunks go
    // before the mixer that made them is closed.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::cachedChunk(const std::string& path) const {
    auto it = chunks_.find(path);
    return it == chunks_.end() ? nullptr : it->second;
}

Mix_Chunk* SdlAudio::chunkFor(const std::string& path) {
    if (Mix_Chunk* c = cachedChunk(path)) return c;
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    // A failure is not cached: the file is tried again at each play, but logged only once.
    if (!c) {
        if (!reported_[path]) eng::log("Audio: cannot decode %s (%s)", path.c_str(), Mix_GetError());
        reported_[path] = true;
        return nullptr;
    }
    chunks_[path] = c;
    return c;
}

unsigned SdlAudio::playEffect(const std::string& fileName, bool loop) {
    unsigned id = recording_.playEffect(fileName, loop);
    // Reset first, so each early return below reports that no channel was started. The caller gets
    // the recording's id even when nothing sounds.
    lastChannel_ = -1;
    std::string path = eng::FileUtils::instance().fullPathForSound(fileName);
    if (path.empty()) {
        if (!reported_[fileName]) eng::log("Audio: no sound file for %s", fileName.c_str());
        reported_[fileName] = true;
        return id;
    }
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return id;
    // Channel -1 asks for any free one, and the call returns -1 when all are busy. The loop count
    // is of repeats: 0 plays once, -1 goes on until halted.
    lastChannel_ = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (lastChannel_ >= 0) Mix_Volume(lastChannel_, mixerVolume(getEffectsVolume()));
    return id;
}

void SdlAudio::stopAllEffects() {
    recording_.stopAllEffects();
    Mix_HaltChannel(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
    recording_.setEffectsVolume(volume);
    // Channel -1 sets all channels, so effects already sounding change too. The level is read back
    // from the recording, so both agree on the value.
    Mix_Volume(-1, mixerVolume(getEffectsVolume()));
}

void SdlAudio::setBackgroundMusicVolume(float volume) {
    recording_.setBackgroundMusicVolume(volume);
    Mix_VolumeMusic(mixerVolume(getBackgroundMusicVolume()));
}
