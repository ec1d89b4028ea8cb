#include "engine/audio/audio_system.h"

#include <SDL.h>

#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/app/engine.h"
#include "engine/app/install_systems.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Rendered banks by data folder, kept for the process.
std::shared_ptr<SoundBank> bankFor(const DataFolder& data) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<SoundBank>> banks;
    std::lock_guard<std::mutex> lock(mutex);
    auto& slot = banks[data.root()];
    if (slot && !slot->complete() && !slot->rendering()) {
        // The last engine stopped the render when it ended; go on.
        slot->startRender(AudioSystem::defaultCacheFolder());
    }
    if (!slot) {
        auto bank = std::make_shared<SoundBank>();
        if (data.exists("Audio/bank.json")) {
            // Each problem is logged where it is; what loaded still plays.
            if (!bank->loadDescriptions(
                    [&data](std::string_view rel) { return data.read("Audio/" + std::string(rel)); },
                    "Audio/"))
                log("audio: the sound descriptions in " + data.fullPath("Audio/") +
                    " have problems; the sounds described well still play");
        } else {
            log("audio: " + data.fullPath("Audio/bank.json") + " is missing; no sounds");
        }
        // In the background: the first frame does not wait for the bank, and
        // each sound plays once it is ready.
        bank->startRender(AudioSystem::defaultCacheFolder());
        slot = std::move(bank);
    }
    return slot;
}

}  // namespace

std::string AudioSystem::defaultCacheFolder() {
    if (const char* env = std::getenv("TAVELLE_SOUND_CACHE")) return env;
    // SDL allocates this string, so it is released with SDL_free once copied; it already ends in a
    // path separator.
    char* base = SDL_GetPrefPath("Tavelle", "Tavelle");
    if (!base) return "";
    std::string folder = std::string(base) + "sound-cache";
    SDL_free(base);
    return folder;
}

AudioSystem::AudioSystem(Engine& engine) : device_(AudioDeviceOptions{.virtualClock = engine.headless()}) {
    device_.open();
    AudioDevice::setCurrent(&device_);
    bank_ = bankFor(engine.data());
    bank_->loadInto(device_);
    // Headless runs wait for a sound played before it is ready, so what a
    // script sees does not depend on the machine's speed.
    if (device_.isVirtual()) {
        std::weak_ptr<const SoundBank> bank = bank_;
        device_.setSampleWaiter([bank](const std::string& name) -> std::shared_ptr<const SampleBuffer> {
            auto b = bank.lock();
            return b ? b->waitFor(name) : nullptr;
        });
    }
    // The sounds a scene holds are rendered before the others.
    engine.scenes().addLoadedListener([this, &engine](const std::string&) {
        if (!bank_->rendering()) return;
        std::vector<std::string> clips;
        for (AudioSource* a : engine.world().findComponents<AudioSource>()) clips.push_back(a->clip);
        bank_->prefer(clips);
    });
}

AudioSystem::~AudioSystem() {
    if (AudioDevice::current() == &device_) AudioDevice::setCurrent(nullptr);
    // Nothing may still render while the process ends; the next engine of
    // the process goes on where this one stopped.
    bank_->stopRender();
}

void AudioSystem::update(double dt) {
    if (!bankComplete_) {
        bankComplete_ = bank_->complete();
        // Another engine of the process ended and stopped the render: go on.
        if (!bankComplete_ && !bank_->rendering()) bank_->startRender(defaultCacheFolder());
    }
    // Sounds rendered in the background since the last frame fill their pending clips.
    for (auto& [name, buffer] : bank_->readySince(&readyCursor_))
        if (device_.clipPending(name) && !device_.loadClip(name, buffer))
            log("audio: '" + name + "' stays silent");
    device_.advance(dt);
}

}  // namespace engine

ENGINE_SYSTEM(500, "audio", [](engine::Engine& e) { e.addSystem(std::make_unique<engine::AudioSystem>(e)); })
