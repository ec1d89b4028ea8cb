#pragma once
// A scene component that plays one clip of the sound bank through a voice
// of the audio device. Fields (set in scenes): "clip" (the sound's name),
// "loop", "volume" (0 .. 1) and "playOnAwake" (play each time the object
// becomes active). The sound stops when the object is disabled or destroyed.
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    bool playOnAwake = false;

    static void describe(TypeBuilder<AudioSource>& t) {
        t.field("clip", &AudioSource::clip)
            .field("loop", &AudioSource::loop)
            .field("volume", &AudioSource::volume)
            .field("playOnAwake", &AudioSource::playOnAwake);
    }

    // The fields are read again at every play(), so they may be changed directly.
    void play();
    void pause();
    void resume();
    void stop();
    bool isPlaying() const;
    bool isPaused() const;
    void setVolume(float v);  // applies at once, also to a sound that is playing
    void setLoop(bool on) { loop = on; }
    void setClip(std::string name) { clip = std::move(name); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    bool attach();  // finds the device and makes the voice; false without one
    SoundVoice voice_;
    std::string voiceClip_;  // the clip the voice holds
    bool warned_ = false;
};

}  // namespace engine
