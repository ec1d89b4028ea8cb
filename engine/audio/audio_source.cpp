/*
 * Plays a scene object's sound through a device voice that is made when first needed. play() goes
 * through attach(), then hands the clip, loop and volume fields to the voice before starting it.
 * The other controls go straight to the voice, which does nothing while detached.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

// The engine's own audio system comes before the current device. A voice whose device is gone
// counts as detached, so a new one is made here.
bool AudioSource::attach() {
    if (voice_.attached()) return true;
    AudioDevice* device = nullptr;
    if (Engine* e = engine())
        if (AudioSystem* audio = e->system<AudioSystem>()) device = &audio->device();
    if (!device) device = AudioDevice::current();
    if (!device) {
        if (!warned_) log("AudioSource on '" + gameObject()->name() + "': no audio device; it stays silent");
        warned_ = true;
        return false;
    }
    voice_ = device->createVoice();
    // A new voice holds no clip, so the next play() must set the name again.
    voiceClip_.clear();
    return true;
}

void AudioSource::play() {
    if (!attach()) return;
    if (clip != voiceClip_) {
        // Remembered even when setClip fails, so an unknown name is logged once and not at every
        // play().
        voiceClip_ = clip;
        if (!voice_.setClip(clip))
            log("AudioSource on '" + gameObject()->name() + "': no sound named '" + clip + "'");
    }
    voice_.setLoop(loop);
    voice_.setVolume(std::clamp(volume, 0.0f, 1.0f));
    voice_.play();
}

void AudioSource::pause() { voice_.pause(); }
void AudioSource::resume() { voice_.resume(); }
void AudioSource::stop() { voice_.stop(); }
bool AudioSource::isPlaying() const { return voice_.isPlaying(); }
bool AudioSource::isPaused() const { return voice_.isPaused(); }

void AudioSource::setVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    voice_.setVolume(volume);
}

void AudioSource::awake() { attach(); }

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { voice_.stop(); }

void AudioSource::onDestroy() { voice_ = SoundVoice(); }

}  // namespace engine

ENGINE_COMPONENT(engine::AudioSource, "AudioSource")
