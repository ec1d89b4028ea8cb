#pragma once
// Internal state shared by AudioDevice and its SoundVoices. Voices hold a
// weak reference, so a voice that outlives its device simply goes quiet.
#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine::audio_detail {

struct Clip {
    // Shared with the sound bank (no copy); the chunk points into it. Null
    // while the sound is still being rendered: the clip is pending.
    std::shared_ptr<const SampleBuffer> buffer;
    Mix_Chunk* chunk = nullptr;
    double seconds = 0.0;
    bool pending() const { return !buffer; }
    // Takes the samples and makes the mixer chunk (real mode); false when the mixer refuses.
    bool fill(std::shared_ptr<const SampleBuffer> samples, bool real);
    bool makeChunk();
    ~Clip();
};

enum class VoiceState { Stopped, Playing, Paused };

struct Voice {
    std::string clipName;
    std::shared_ptr<Clip> clip;  // kept alive while the voice may play it
    bool loop = false;
    bool playingLoop = false;  // the loop flag the running sound started with
    float volume = 1.0f;
    bool isMusic = false;
    VoiceState state = VoiceState::Stopped;
    int channel = -1;        // real mode: the mixer channel it was given
    bool waiting = false;    // a loop played before its clip was ready: starts when it arrives
    double startedAt = 0.0;  // virtual mode: clock at play/resume
    double offset = 0.0;     // virtual mode: position at that moment
};

struct DeviceCore {
    AudioDeviceOptions options;
    bool open = false;
    bool virtualMode = false;
    bool ownsSdlAudio = false;
    int channelCount = 0;           // mixer channels including the music's channel 0
    std::vector<int> channelOwner;  // voice id per mixer channel, -1 when free
    double clock = 0.0;
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
    int nextVoiceId = 0;
    std::map<std::string, std::shared_ptr<Clip>, std::less<>> clips;
    std::map<int, Voice> voices;
    // Virtual mode: gives the samples of a pending clip, waiting for them.
    std::function<std::shared_ptr<const SampleBuffer>(const std::string&)> waitForSamples;

    Voice* voice(int id);
    bool real() const { return open && !virtualMode; }
    bool owns(const Voice& v, int id) const;
    void applyVolume(const Voice& v, int id);
    double position(const Voice& v) const;  // virtual mode
    void start(Voice& v, int id);
    void halt(Voice& v, int id);
    bool playing(Voice& v, int id);  // updates the state of an ended sound
};

}  // namespace engine::audio_detail
