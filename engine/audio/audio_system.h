#pragma once
// The engine's audio system: at start-up it opens the device (virtual in
// headless runs), renders the sound bank of the data folder's "Audio/" (or
// loads it from the disk cache) and loads every sound as a clip; each frame
// it moves the device's playback clock.
//
// The cache folder is the TAVELLE_SOUND_CACHE environment variable when set,
// else "sound-cache" in the user's data folder. The rendered bank is kept for
// the process, so engines started again (headless restarts) do not reload it.
#include <memory>
#include <string>

#include "engine/app/system.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/sound_bank.h"

namespace engine {

class Engine;

class AudioSystem final : public System {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    AudioDevice& device() { return device_; }
    const SoundBank& bank() const { return *bank_; }
    void update(double dt) override;

    // The folder the system caches rendered sounds in ("" for none).
    static std::string defaultCacheFolder();

private:
    AudioDevice device_;
    std::shared_ptr<const SoundBank> bank_;
};

}  // namespace engine
