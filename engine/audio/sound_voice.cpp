// SoundVoice: a handle to one voice of the device. All the work happens in
// the device's core; a voice whose device is gone does nothing.
#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_device_core.h"
#include "engine/core/log.h"

namespace engine {

using namespace audio_detail;

namespace {
// clip() returns a reference, so it needs a string that outlives the call when there is no voice
// to ask.
const std::string kNoClip;
}

// Halts the voice, then erases its entry unless it is a music voice, which stays in the core's
// map. A moved-from handle has an empty core_, so destroying it touches nothing.
SoundVoice::~SoundVoice() {
    if (auto core = core_.lock()) {
        if (Voice* v = core->voice(id_)) {
            core->halt(*v, id_);
            if (!v->isMusic) core->voices.erase(id_);
        }
    }
}

SoundVoice::SoundVoice(SoundVoice&& other) noexcept : core_(std::move(other.core_)), id_(other.id_) {
    other.core_.reset();
    other.id_ = -1;
}

SoundVoice& SoundVoice::operator=(SoundVoice&& other) noexcept {
    if (this != &other) {
        // gone is destroyed at the end of this block, once the new voice is in place. Without it
        // the old voice would stay in the core with no handle left to stop it.
        SoundVoice gone(std::move(*this));  // releases the voice this handle held
        core_ = std::move(other.core_);
        id_ = other.id_;
        other.core_.reset();
        other.id_ = -1;
    }
    return *this;
}

bool SoundVoice::setClip(std::string_view name) {
    auto core = core_.lock();
    if (!core) return false;
    Voice* v = core->voice(id_);
    if (!v) return false;
    auto it = core->clips.find(name);
    if (it == core->clips.end()) {
        // An unknown name leaves the voice halted and without a clip; it does not fall back to the
        // previous one.
        log("audio: unknown clip '" + std::string(name) + "'");
        core->halt(*v, id_);
        v->clip.reset();
        v->clipName.clear();
        return false;
    }
    // Setting the clip already in use does not interrupt it. A different clip halts the voice
    // before the old one is let go.
    if (v->clip != it->second) core->halt(*v, id_);
    v->clip = it->second;
    v->clipName = it->first;
    return true;
}

const std::string& SoundVoice::clip() const {
    auto core = core_.lock();
    Voice* v = core ? core->voice(id_) : nullptr;
    return v ? v->clipName : kNoClip;
}

void SoundVoice::setLoop(bool loop) {
    if (auto core = core_.lock())
        if (Voice* v = core->voice(id_)) v->loop = loop;
}

bool SoundVoice::loop() const {
    auto core = core_.lock();
    Voice* v = core ? core->voice(id_) : nullptr;
    return v && v->loop;
}

void SoundVoice::setVolume(float volume) {
    if (auto core = core_.lock())
        if (Voice* v = core->voice(id_)) {
            v->volume = std::clamp(volume, 0.0f, 1.0f);
            core->applyVolume(*v, id_);
        }
}

float SoundVoice::volume() const {
    auto core = core_.lock();
    Voice* v = core ? core->voice(id_) : nullptr;
    return v ? v->volume : 0.0f;
}

void SoundVoice::play() {
    if (auto core = core_.lock())
        if (Voice* v = core->voice(id_)) core->start(*v, id_);
}

void SoundVoice::pause() {
    auto core = core_.lock();
    Voice* v = core ? core->voice(id_) : nullptr;
    // Only a playing voice can be paused, so a second pause() cannot overwrite the offset saved by
    // the first.
    if (!v || !core->playing(*v, id_)) return;
    if (core->real()) Mix_Pause(v->channel);
    v->offset = core->position(*v);
    v->state = VoiceState::Paused;
}

void SoundVoice::resume() {
    auto core = core_.lock();
    Voice* v = core ? core->voice(id_) : nullptr;
    if (!v || v->state != VoiceState::Paused) return;
    if (core->real()) {
        if (!core->owns(*v, id_)) {  // the mixer lost the channel (device reopened)
            v->state = VoiceState::Stopped;
            return;
        }
        Mix_Resume(v->channel);
    }
    // offset still holds the position saved by pause(), so startedAt marks the start of the newest
    // stretch of playing only.
    v->startedAt = core->clock;
    v->state = VoiceState::Playing;
}

void SoundVoice::stop() {
    if (auto core = core_.lock())
        if (Voice* v = core->voice(id_)) core->halt(*v, id_);
}

bool SoundVoice::isPlaying() const {
    auto core = core_.lock();
    Voice* v = core ? core->voice(id_) : nullptr;
    return v && core->playing(*v, id_);
}

bool SoundVoice::isPaused() const {
    auto core = core_.lock();
    Voice* v = core ? core->voice(id_) : nullptr;
    return v && v->state == VoiceState::Paused;
}

}  // namespace engine
