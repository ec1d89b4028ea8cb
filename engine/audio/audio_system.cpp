#include "engine/audio/audio_system.h"

#include <SDL.h>

#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/app/engine.h"
#include "engine/app/install_systems.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Rendered banks by data folder, kept for the process.
std::shared_ptr<const SoundBank> bankFor(const DataFolder& data) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const SoundBank>> banks;
    std::lock_guard<std::mutex> lock(mutex);
    auto& slot = banks[data.root()];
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
        bank->render(AudioSystem::defaultCacheFolder());
        slot = std::move(bank);
    }
    return slot;
}

}  // namespace

std::string AudioSystem::defaultCacheFolder() {
    if (const char* env = std::getenv("TAVELLE_SOUND_CACHE")) return env;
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
}

AudioSystem::~AudioSystem() {
    if (AudioDevice::current() == &device_) AudioDevice::setCurrent(nullptr);
}

void AudioSystem::update(double dt) { device_.advance(dt); }

}  // namespace engine

ENGINE_SYSTEM(500, "audio", [](engine::Engine& e) { e.addSystem(std::make_unique<engine::AudioSystem>(e)); })
