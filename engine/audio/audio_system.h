#pragma once
// The engine's audio system: at start-up it opens the device (virtual in
// headless runs) and starts rendering the sound bank of the data folder's
// "Audio/" (or loading it from the disk cache) in the background; every
// sound is a clip at once, pending until its samples are ready (silent
// meanwhile; a headless run waits for a sound it plays). Each frame it fills
// the clips that became ready and moves the device's playback clock.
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
    std::shared_ptr<SoundBank> bank_;
    size_t readyCursor_ = 0;
    bool bankComplete_ = false;
};

}  // namespace engine
