#pragma once
// The audio output: a small wrapper over SDL_mixer that knows nothing of
// scenes. Rendered buffers are loaded as named clips; a SoundVoice plays one
// clip at a time on a mixer channel (play from the start, loop, volume,
// pause, resume, stop, isPlaying). One reserved channel carries the music,
// with its own volume.
//
// Two modes:
//  - real: SDL_mixer mixes to the sound card;
//  - virtual: nothing is mixed; the device follows a simulated playback clock
//    that the engine moves with advance(dt), and a voice is playing until its
//    clip's length has passed on that clock. Headless runs use it (they run
//    faster than real time), and the device falls back to it when there is no
//    sound card, so the game never fails and isPlaying stays meaningful.
// The engine calls advance(frameSeconds) every frame in both modes; the real
// mode ignores it. Everything runs on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/sample_buffer.h"

namespace engine {

namespace audio_detail {
struct DeviceCore;
}

struct AudioDeviceOptions {
    bool virtualClock = false;  // start in virtual mode (headless runs, tests)
    int channels = 32;          // effect channels (grown on demand); the music has its own
    int bufferFrames = 1024;
};

class SoundVoice {
public:
    SoundVoice() = default;  // detached: every call does nothing, isPlaying is false
    ~SoundVoice();           // stops its sound
    SoundVoice(SoundVoice&& other) noexcept;
    SoundVoice& operator=(SoundVoice&& other) noexcept;
    SoundVoice(const SoundVoice&) = delete;
    SoundVoice& operator=(const SoundVoice&) = delete;

    // Chooses the clip; an unknown name is logged and leaves no clip (play does nothing).
    bool setClip(std::string_view name);
    const std::string& clip() const;
    // Taken by the next play(); a running sound keeps the loop it started with.
    void setLoop(bool loop);
    bool loop() const;
    // 0 .. 1 (clamped), applied at once; multiplied by the device's effects or music volume.
    void setVolume(float volume);
    float volume() const;

    void play();    // from the start (restarts a sound that is playing)
    void pause();   // keeps the position
    void resume();  // continues a paused sound
    void stop();
    bool isPlaying() const;  // false while paused and once a one-shot has ended
    bool isPaused() const;
    bool attached() const { return !core_.expired(); }

private:
    friend class AudioDevice;
    SoundVoice(std::weak_ptr<audio_detail::DeviceCore> core, int id) : core_(std::move(core)), id_(id) {}
    std::weak_ptr<audio_detail::DeviceCore> core_;
    int id_ = -1;
};

class AudioDevice {
public:
    explicit AudioDevice(AudioDeviceOptions options = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the output (real mode) or starts the simulated clock (virtual
    // mode). Never fails: without a usable device it logs one line and
    // continues in virtual mode. Becomes the current device if there is none.
    void open();
    void close();
    bool isOpen() const;
    bool isVirtual() const;

    // Copies a buffer in as a clip; a name loaded again replaces the clip
    // (stopping voices that play the old one).
    [[nodiscard]] bool loadClip(const std::string& name, const SampleBuffer& buffer);
    // The same without a copy: the clip plays the shared samples. The
    // samples of a pending clip fill it in place.
    [[nodiscard]] bool loadClip(const std::string& name, std::shared_ptr<const SampleBuffer> buffer);
    // A clip whose samples are still being made: voices may choose it; until
    // they arrive a one-shot plays silently and a loop starts when they do.
    void addPendingClip(const std::string& name);
    // Virtual mode: playing a pending clip asks this for its samples, which
    // may wait (headless runs keep their simulated clock exact).
    void setSampleWaiter(std::function<std::shared_ptr<const SampleBuffer>(const std::string&)> wait);
    bool hasClip(std::string_view name) const;
    bool clipPending(std::string_view name) const;
    double clipSeconds(std::string_view name) const;  // -1 for an unknown clip, 0 while pending
    size_t clipCount() const;

    SoundVoice createVoice();
    // The music channel's voice (owned by the device).
    SoundVoice& music();

    void setEffectsVolume(float volume);  // 0 .. 1, every effect voice
    float effectsVolume() const;
    void setMusicVolume(float volume);  // 0 .. 1, the music voice
    float musicVolume() const;

    // Moves the simulated playback clock (virtual mode; ignored otherwise).
    void advance(double seconds);
    double clockSeconds() const;

    // The device the scene components play through (null before one is open).
    static AudioDevice* current();
    static void setCurrent(AudioDevice* device);

private:
    std::shared_ptr<audio_detail::DeviceCore> core_;
    SoundVoice music_;
};

}  // namespace engine
