/*
 * Plays named clips through voices, either on SDL_mixer channels or against a simulated clock. The
 * state lives in one DeviceCore that the device owns and voices reach by id; real() decides which
 * of the two paths a call takes. Clips may be loaded before open(), which then makes their mixer
 * chunks, or announced as pending and filled later. channelOwner records which voice last got a
 * channel, so a voice whose channel was handed on can neither stop nor report the newer sound.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device_core.h"
#include "engine/core/log.h"

namespace engine {

namespace audio_detail {

constexpr int kMusicChannel = 0;
// Limits the growth done in start().
constexpr int kMaxChannels = 256;

Clip::~Clip() {
    // The samples outlive the chunk here, since members are destroyed after this body runs.
    if (chunk) Mix_FreeChunk(chunk);  // halts channels still playing it
}

namespace {
// The mixer refuses empty chunks: an empty sound plays one silent frame.
const std::shared_ptr<const SampleBuffer>& silentFrame() {
    static const auto frame = [] {
        auto b = std::make_shared<SampleBuffer>();
        b->samples.assign(kAudioChannels, 0);
        return std::shared_ptr<const SampleBuffer>(std::move(b));
    }();
    return frame;
}
}  // namespace

bool Clip::fill(std::shared_ptr<const SampleBuffer> samples, bool real) {
    // Read before the move below empties `samples`. An empty or null sound has length 0 but still
    // gets a buffer, so the clip stops being pending.
    seconds = samples ? samples->seconds() : 0.0;
    buffer = samples && !samples->samples.empty() ? std::move(samples) : silentFrame();
    return !real || makeChunk();
}

bool Clip::makeChunk() {
    // Nothing to do for a clip that has its chunk or is still pending, which lets open() call this
    // on the whole clip table.
    if (chunk || !buffer) return true;
    // The mixer only reads the samples of a chunk made this way.
    chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(buffer->samples.data())),
                              static_cast<Uint32>(buffer->samples.size() * sizeof(int16_t)));
    return chunk != nullptr;
}

Voice* DeviceCore::voice(int id) {
    auto it = voices.find(id);
    return it == voices.end() ? nullptr : &it->second;
}

// The mixer reuses a channel once its sound has ended, and start() then overwrites the owner. A
// voice's stored channel number may therefore be stale and counts only while the table still names
// that voice.
bool DeviceCore::owns(const Voice& v, int id) const {
    return v.channel >= 0 && v.channel < static_cast<int>(channelOwner.size()) &&
           channelOwner[v.channel] == id;
}

void DeviceCore::applyVolume(const Voice& v, int id) {
    if (!real() || !owns(v, id)) return;
    // A voice at 0.5 in a group at 0.5 gets 0.25 of MIX_MAX_VOLUME (128), which is 32. Without a
    // channel nothing is set; start() applies the volume once it has one.
    float group = v.isMusic ? musicVolume : effectsVolume;
    Mix_Volume(v.channel,
               static_cast<int>(std::lround(std::clamp(v.volume * group, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

double DeviceCore::position(const Voice& v) const {
    if (v.state == VoiceState::Paused) return v.offset;
    // With offset 2 and startedAt 10, a clock of 13 gives position 5.
    return v.offset + (clock - v.startedAt);
}

void DeviceCore::start(Voice& v, int id) {
    // Releases the old channel first, so playing again restarts the sound instead of layering a
    // second copy.
    halt(v, id);
    if (!v.clip) return;
    if (v.clip->pending() && waitForSamples && !real()) {
        // Nobody listens in virtual mode: wait, so the clock stays exact.
        if (!v.clip->fill(waitForSamples(v.clipName), false)) return;
    }
    if (v.clip->pending()) {
        // Not rendered yet: a one-shot stays silent, a loop starts when its
        // samples arrive. Never a wait.
        if (v.loop) {
            // The voice counts as playing without a channel until loadClip() fills the clip and
            // calls start() again.
            v.waiting = true;
            v.playingLoop = true;
            v.state = VoiceState::Playing;
        }
        // A one-shot keeps the Stopped state from halt(), so samples that arrive later do not set
        // it off.
        return;
    }
    v.playingLoop = v.loop;
    v.state = VoiceState::Playing;
    v.startedAt = clock;
    v.offset = 0.0;
    if (!real()) return;

    int ch = -1;
    if (v.isMusic) {
        ch = Mix_PlayChannel(kMusicChannel, v.clip->chunk, v.loop ? -1 : 0);
    } else {
        // Channel -1 asks for a free unreserved channel, which leaves out the music's. The last
        // argument is the number of repeats: -1 loops forever, 0 plays once.
        ch = Mix_PlayChannel(-1, v.clip->chunk, v.loop ? -1 : 0);
        // Every channel busy: grow the mixer rather than drop the sound.
        if (ch < 0 && channelCount < kMaxChannels) {
            // From the default 33 channels this grows to 66, 132 and then 256. The resize keeps
            // existing owners and marks the new channels free.
            channelCount = std::min(kMaxChannels, channelCount * 2);
            Mix_AllocateChannels(channelCount);
            channelOwner.resize(static_cast<size_t>(channelCount), -1);
            ch = Mix_PlayChannel(-1, v.clip->chunk, v.loop ? -1 : 0);
        }
    }
    if (ch < 0) {
        log("audio: could not play '" + v.clipName + "': " + Mix_GetError());
        v.state = VoiceState::Stopped;
        return;
    }
    v.channel = ch;
    channelOwner[static_cast<size_t>(ch)] = id;
    applyVolume(v, id);
}

void DeviceCore::halt(Voice& v, int id) {
    // Without the ownership test this could cut off another voice's sound on a reused channel.
    if (real() && owns(v, id)) {
        Mix_HaltChannel(v.channel);
        channelOwner[static_cast<size_t>(v.channel)] = -1;
    }
    v.channel = -1;
    v.waiting = false;
    v.state = VoiceState::Stopped;
}

// The end of a sound is noticed only when asked for: the state turns to Stopped here. In virtual
// mode a 2 second one-shot still plays at position 1.5 and has ended at 2.0, while a loop goes on
// until halted.
bool DeviceCore::playing(Voice& v, int id) {
    if (v.state != VoiceState::Playing) return false;
    if (v.waiting) return true;
    bool still;
    if (real()) {
        still = owns(v, id) && Mix_Playing(v.channel) != 0;
    } else {
        still = v.clip && (v.playingLoop || position(v) < v.clip->seconds);
    }
    if (!still) v.state = VoiceState::Stopped;
    return still;
}

}  // namespace audio_detail

using namespace audio_detail;

namespace {
// Not owned. The first device opened claims it if it is empty, and a device clears it on
// destruction only if it is the one named.
AudioDevice* gCurrent = nullptr;
}

AudioDevice::AudioDevice(AudioDeviceOptions options) : core_(std::make_shared<DeviceCore>()) {
    core_->options = options;
    core_->virtualMode = options.virtualClock;
    int id = core_->nextVoiceId++;
    // This flag sends the voice to the music channel in start() and puts it under the music
    // volume.
    core_->voices[id].isMusic = true;
    music_ = SoundVoice(core_, id);
}

AudioDevice::~AudioDevice() {
    close();
    if (gCurrent == this) gCurrent = nullptr;
}

void AudioDevice::open() {
    if (core_->open) return;
    core_->open = true;
    if (!gCurrent) gCurrent = this;
    if (core_->virtualMode) {
        log("audio: virtual playback (simulated clock), no sound is mixed");
        return;
    }
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else {
        // Remembered so that the subsystem is shut down exactly when this device started it, both
        // on the failure path below and in close().
        core_->ownsSdlAudio = true;
        // No changes allowed: SDL converts to the card's format, so clips can
        // be handed to the mixer as they are (44.1 kHz, 16-bit, stereo).
        if (Mix_OpenAudioDevice(kAudioSampleRate, AUDIO_S16SYS, kAudioChannels, core_->options.bufferFrames,
                                nullptr, 0) != 0)
            why = Mix_GetError();
    }
    if (!why.empty()) {
        if (core_->ownsSdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        core_->ownsSdlAudio = false;
        // From here real() is false, so voices follow the simulated clock and no mixer call is
        // made for them.
        core_->virtualMode = true;
        log("audio: no audio device (" + why + "); continuing silently");
        return;
    }
    // One extra channel for the music, and at least one for effects whatever the options say.
    core_->channelCount = std::max(2, core_->options.channels + 1);
    Mix_AllocateChannels(core_->channelCount);
    Mix_ReserveChannels(1);  // channel 0 is the music's: effects never take it
    core_->channelOwner.assign(static_cast<size_t>(core_->channelCount), -1);
    // Clips loaded before the device opened get their mixer chunks now.
    for (auto& [name, clip] : core_->clips)
        if (!clip->makeChunk()) log("audio: could not load clip '" + name + "': " + Mix_GetError());
    log("audio: device open (" +
        std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + ", " +
        std::to_string(core_->options.channels) + " channels)");
}

void AudioDevice::close() {
    if (!core_->open) return;
    // Must come before `open` is cleared: halt() touches the mixer only while real() holds.
    for (auto& [id, v] : core_->voices) core_->halt(v, id);
    if (core_->real()) {
        for (auto& [name, clip] : core_->clips) {
            // Chunks go before the mixer closes. Clearing the pointer keeps ~Clip from freeing it
            // again and lets a later open() make a new one from the samples, which stay loaded.
            if (clip->chunk) Mix_FreeChunk(clip->chunk);
            clip->chunk = nullptr;
        }
        Mix_CloseAudio();
    }
    if (core_->ownsSdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    core_->ownsSdlAudio = false;
    core_->open = false;
    // Drops a silent fallback, so the next open() tries the sound card again.
    core_->virtualMode = core_->options.virtualClock;
}

bool AudioDevice::isOpen() const { return core_->open; }
bool AudioDevice::isVirtual() const { return core_->virtualMode; }

bool AudioDevice::loadClip(const std::string& name, const SampleBuffer& buffer) {
    return loadClip(name, std::make_shared<const SampleBuffer>(buffer));
}

bool AudioDevice::loadClip(const std::string& name, std::shared_ptr<const SampleBuffer> buffer) {
    auto old = core_->clips.find(name);
    if (old != core_->clips.end() && old->second->pending()) {
        // The samples of a pending clip arrived: fill it in place (voices
        // hold it) and start the loops that were asked to play.
        Clip& clip = *old->second;
        if (!clip.fill(std::move(buffer), core_->real())) {
            log("audio: could not load clip '" + name + "': " + Mix_GetError());
            return false;
        }
        // Only loops that were asked to play while pending are waiting; other voices on this clip
        // stay as they are.
        for (auto& [id, v] : core_->voices)
            if (v.clip == old->second && v.waiting) core_->start(v, id);
        return true;
    }
    auto clip = std::make_shared<Clip>();
    // The new clip is complete before the old one is touched, so on failure the old clip stays
    // loaded and keeps playing.
    if (!clip->fill(std::move(buffer), core_->real())) {
        log("audio: could not load clip '" + name + "': " + Mix_GetError());
        return false;
    }
    // Voices playing the clip being replaced stop, then take the new one at their next play.
    if (old != core_->clips.end())
        for (auto& [id, v] : core_->voices)
            if (v.clip == old->second) {
                core_->halt(v, id);
                v.clip = clip;
            }
    core_->clips[name] = std::move(clip);
    return true;
}

void AudioDevice::addPendingClip(const std::string& name) {
    // A name already present is left alone, so a loaded clip never turns back into a pending one.
    if (!core_->clips.count(name)) core_->clips[name] = std::make_shared<Clip>();
}

void AudioDevice::setSampleWaiter(
    std::function<std::shared_ptr<const SampleBuffer>(const std::string&)> wait) {
    core_->waitForSamples = std::move(wait);
}

bool AudioDevice::hasClip(std::string_view name) const { return core_->clips.count(name) > 0; }

bool AudioDevice::clipPending(std::string_view name) const {
    auto it = core_->clips.find(name);
    return it != core_->clips.end() && it->second->pending();
}

double AudioDevice::clipSeconds(std::string_view name) const {
    auto it = core_->clips.find(name);
    return it == core_->clips.end() ? -1.0 : it->second->seconds;
}

size_t AudioDevice::clipCount() const { return core_->clips.size(); }

SoundVoice AudioDevice::createVoice() {
    int id = core_->nextVoiceId++;
    // Indexing creates the Voice with its defaults: stopped, full volume, no clip.
    core_->voices[id];
    return SoundVoice(core_, id);
}

SoundVoice& AudioDevice::music() { return music_; }

void AudioDevice::setEffectsVolume(float volume) {
    core_->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    // Reaches sounds that are already playing; voices without a channel pick up the group volume
    // at their next start().
    for (auto& [id, v] : core_->voices)
        if (!v.isMusic) core_->applyVolume(v, id);
}

float AudioDevice::effectsVolume() const { return core_->effectsVolume; }

void AudioDevice::setMusicVolume(float volume) {
    core_->musicVolume = std::clamp(volume, 0.0f, 1.0f);
    for (auto& [id, v] : core_->voices)
        if (v.isMusic) core_->applyVolume(v, id);
}

float AudioDevice::musicVolume() const { return core_->musicVolume; }

void AudioDevice::advance(double seconds) {
    // Zero and negative steps are ignored, so the clock never runs backwards.
    if (core_->virtualMode && seconds > 0.0) core_->clock += seconds;
}

double AudioDevice::clockSeconds() const { return core_->clock; }

AudioDevice* AudioDevice::current() { return gCurrent; }
void AudioDevice::setCurrent(AudioDevice* device) { gCurrent = device; }

}  // namespace engine
