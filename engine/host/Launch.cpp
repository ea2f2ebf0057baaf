// Launch: one order of start-up for the window, the headless runner and the phone.
#include "host/Launch.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/Director.h"
#include "core/Scene.h"
#include "media/Audio.h"
#include "media/FileUtils.h"
#include "media/PictureLoader.h"
#include "media/TextureCache.h"
#include "services/Clock.h"
#include "services/HttpClient.h"
#include "services/MainQueue.h"
#include "services/NativeInterface.h"
#include "services/Random.h"
#include "services/Ref.h"
#include "services/UserSettings.h"

namespace eng {

namespace {
constexpr int kOwnMappingBytes = 256 * 1024;
constexpr int kKeptFreeBytes = 4 * 1024 * 1024;
}  // namespace

std::unique_ptr<Application> launch(LaunchParts parts) {
#ifdef __GLIBC__
    // Decoded pictures are buffers of megabytes that live a few frames: each
    // gets its own mapping, so freeing it gives the memory back at once
    // instead of leaving the heap at its high-water mark.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // The driver frees and takes back buffers of up to a few hundred KiB
    // every frame; with glibc's default of 128 KiB kept free at the top of
    // the heap, each frame gave them back to the system and faulted them in
    // again (7 % of the main thread). Up to 4 MiB free stays for the next
    // frame: the frame no longer pays for what the frames before it freed.
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
#endif
    Director& director = Director::instance();
    director.reset();
    director.setFrameSize(static_cast<float>(parts.frameWidth), static_cast<float>(parts.frameHeight));
    if (parts.clock) director.setClock(std::move(parts.clock));
    if (parts.renderer) director.setRenderer(std::move(parts.renderer));
    // A scene change lets go of the old scene's pictures but those the new
    // one plans (a way back stays ready), then fetches the rest of its plan.
    director.setSceneObserver([](Scene* scene) {
        const std::string name = scene ? scene->sceneName() : "";
        PictureLoader& loader = PictureLoader::instance();
        TextureCache::instance().releaseUnused(loader.plannedFor(name));
        loader.sceneEntered(name);
    });
    if (parts.nativeInterface) NativeInterface::install(std::move(parts.nativeInterface));
    if (parts.audio) Audio::install(std::move(parts.audio));
    if (!parts.searchPaths.empty()) FileUtils::instance().setSearchPaths(parts.searchPaths);
    if (!parts.settingsFile.empty()) UserSettings::instance().setFile(parts.settingsFile);
    if (parts.seed) Random::instance().seed(*parts.seed);
    else Random::instance().seedFromSystem();
    std::unique_ptr<Application> app = parts.makeApplication ? parts.makeApplication() : nullptr;
    if (!app) return nullptr;
    app->applicationDidFinishLaunching();
    if (parts.effectsVolume) Audio::current().setEffectsVolume(*parts.effectsVolume);
    return app;
}

void finish(std::unique_ptr<Application> app) {
    HttpClient::instance().shutdown();
    MainQueue::instance().drain();
    Director::instance().reset();
    app.reset();
    AutoreleasePool::drain();
}

void surfaceReplaced(int frameWidth, int frameHeight) {
    Director& director = Director::instance();
    if (frameWidth > 0 && frameHeight > 0)
        director.setFrameSize(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
    director.surfaceRecreated();
}

}  // namespace eng
