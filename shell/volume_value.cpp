/*
 * Plays the game's effects by name or number and keeps the volumes of music and effects in step
 * with the store. Setters only write to the store; each instance's repeating refresh reads it back
 * and applies it to its own labels or sources, so the panel needs no link to the players. The
 * bank's awake fills the static tables that the Play functions use, so until then they only log.
 * Timed loops run on the bank instance, which holds the playing name and the timer.
 */
#include "shell/volume_value.h"

#include <cmath>

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/core/log.h"
#include "engine/scene/operations.h"
#include "shell/label_text.h"

namespace tavelle {
namespace {

const char* const kBankName = "Audio SFX";
const char* const kMusicName = "Audio Source";

engine::Ref<VolumeValue>& bankInstance() {
    static engine::Ref<VolumeValue> bank;
    return bank;
}

}  // namespace

const std::vector<float>& VolumeValue::Ladder() {
    static const std::vector<float> ladder = {0.0f,  0.05f, 0.1f,  0.15f, 0.2f,  0.25f, 0.3f,
                                              0.35f, 0.4f,  0.45f, 0.5f,  0.55f, 0.6f,  0.65f,
                                              0.7f,  0.75f, 0.8f,  0.85f, 0.9f,  0.95f, 1.0f};
    return ladder;
}

// Exact comparison works because the steps write back the ladder's own floats: 0.35f gives 0.3f,
// while 0 is not searched for and falls through unchanged.
float VolumeValue::StepDown(float v) {
    const auto& l = Ladder();
    for (size_t i = 1; i < l.size(); ++i)
        if (v == l[i]) return l[i - 1];
    return v;
}

// The bound stops before the last entry, so 1 has no match and is returned as it came.
float VolumeValue::StepUp(float v) {
    const auto& l = Ladder();
    for (size_t i = 0; i + 1 < l.size(); ++i)
        if (v == l[i]) return l[i + 1];
    return v;
}

float VolumeValue::storedMusic() { return Game::prefs().getFloat("VolumeMusic", VolumeMusic); }
float VolumeValue::storedSFX() { return Game::prefs().getFloat("VolumeSFX", VolumeSFX); }

void VolumeValue::ResetStatics() {
    sfx.clear();
    audioSourceSFXFasterStatic.clear();
    VolumeMusic = 0.35f;
    VolumeSFX = 0.35f;
    bankInstance().reset();
}

void VolumeValue::awake() {
    // Only the bank may rebuild the shared tables; a panel or music player waking later must not
    // clear them.
    if (gameObject()->name() == kBankName) {
        sfx.clear();
        for (auto& src : audioSourceSFX) {
            if (!src) continue;
            const std::string& name = src->gameObject()->name();
            if (sfx.count(name)) {
                engine::log("VolumeValue: two effects named \"" + name + "\" in the bank; keeping the first");
                continue;
            }
            sfx[name] = src;
        }
        audioSourceSFXFasterStatic = audioSourceSFXFaster;
        bankInstance().reset(this);
        engine::log("SFXSFXSFX: " + std::to_string(sfx.size()));
    }
    // The copies become the fallback for later reads, so a store without these keys keeps giving
    // 0.35.
    VolumeMusic = storedMusic();
    VolumeSFX = storedSFX();
}

void VolumeValue::start() {
    // Replaces whatever the field was given; refresh checks for null in case the object has no
    // source.
    if (gameObject()->name() == kMusicName) audioSourceMusic.reset(getComponent<engine::AudioSource>());
    afterStart = true;
    restartRefresh();
}

void VolumeValue::onDestroy() {
    // A newer bank may have registered already, and its reference must survive the old one's end.
    if (bankInstance().get() == this) bankInstance().reset();
}

void VolumeValue::restartRefresh() {
    // Cancelled first so that one timer runs per instance. The first refresh comes after 0.01 s,
    // then one each second, which is how long other instances may take to follow a change.
    cancelInvoke("Refresh");
    invokeRepeating("Refresh", 0.01, 1.0, [this] { refresh(); });
}

void VolumeValue::refresh() {
    const float music = storedMusic();
    const float effects = storedSFX();
    // The ladder values print as whole per cents (0.35f * 100 -> 35).
    if (value) SetLabelText(value.get(), std::to_string(static_cast<int>(std::lround(music * 100.f))));
    if (valueSFX)
        SetLabelText(valueSFX.get(), std::to_string(static_cast<int>(std::lround(effects * 100.f))));
    const std::string& name = gameObject()->name();
    if (name == kMusicName && audioSourceMusic) audioSourceMusic->setVolume(music);
    if (name == kBankName)
        for (auto& src : audioSourceSFX)
            if (src) src->setVolume(effects);
}

void VolumeValue::Minus() {
    Game::prefs().setFloat("VolumeMusic", StepDown(storedMusic()));
    restartRefresh();
}

void VolumeValue::MinusSFX() {
    Game::prefs().setFloat("VolumeSFX", StepDown(storedSFX()));
    restartRefresh();
}

void VolumeValue::Pluse() {
    Game::prefs().setFloat("VolumeMusic", StepUp(storedMusic()));
    restartRefresh();
    // Shows and applies the new step at once, without waiting for the timer.
    refresh();
}

void VolumeValue::PluseSFX() {
    Game::prefs().setFloat("VolumeSFX", StepUp(storedSFX()));
    restartRefresh();
    refresh();
}

// Stored as given, without rounding to the ladder; Minus and Pluse move it afterwards only if it
// equals a ladder value.
void VolumeValue::SetVolumeMusic(float volume) {
    Game::prefs().setFloat("VolumeMusic", volume);
    restartRefresh();
}

void VolumeValue::SetVolumeSFX(float volume) {
    Game::prefs().setFloat("VolumeSFX", volume);
    restartRefresh();
}

void VolumeValue::PlaySFX(const std::string& nameAudio) {
    auto it = sfx.find(nameAudio);
    if (it == sfx.end() || !it->second) {
        engine::log("VolumeValue: no effect named \"" + nameAudio + "\" in the bank");
        return;
    }
    it->second->stop();
    it->second->play();
}

void VolumeValue::PlayFasterSFX(int id) {
    // The sign is tested before the cast, which would turn a negative id into a huge index. With
    // three sounds, 0 to 2 are valid.
    if (id < 0 || id >= static_cast<int>(audioSourceSFXFasterStatic.size()) ||
        !audioSourceSFXFasterStatic[static_cast<size_t>(id)]) {
        engine::log("VolumeValue: no quick sound number " + std::to_string(id));
        return;
    }
    auto& src = audioSourceSFXFasterStatic[static_cast<size_t>(id)];
    src->stop();
    src->play();
}

void VolumeValue::stopCurrentLoop() {
    auto it = sfx.find(nameAudioPlaying);
    // "big_click" marks that no timed loop is running. Looping is switched off as well, so a later
    // PlaySFX of the same sound doesn't repeat endlessly.
    if (nameAudioPlaying != "big_click" && it != sfx.end() && it->second) {
        it->second->pause();
        it->second->setLoop(false);
    }
}

void VolumeValue::PlaySFXLoopTime(const std::string& nameAudio, float time) {
    VolumeValue* bank = bankInstance().get();
    auto it = sfx.find(nameAudio);
    if (!bank || it == sfx.end() || !it->second) {
        engine::log("VolumeValue: no effect named \"" + nameAudio + "\" in the bank");
        return;
    }
    engine::AudioSource* src = it->second.get();
    src->setLoop(true);
    src->play();
    // Only one timed loop at a time: another one stops at once.
    if (bank->nameAudioPlaying != nameAudio) bank->stopCurrentLoop();
    // Set only after the stop above, which finds the previous loop by this name.
    bank->nameAudioPlaying = nameAudio;
    // Without this the earlier timer would cut the new loop short: a 5 s loop asked for again
    // after 3 s now ends at 8 s, not at 5.
    bank->cancelInvoke("StopLoop");
    bank->invoke("StopLoop", time, [bank] {
        bank->stopCurrentLoop();
        bank->nameAudioPlaying = "big_click";
    });
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::VolumeValue, "VolumeValue")
ENGINE_OPERATION(tavelle::VolumeValue, "Minus", &tavelle::VolumeValue::Minus)
ENGINE_OPERATION(tavelle::VolumeValue, "Pluse", &tavelle::VolumeValue::Pluse)
ENGINE_OPERATION(tavelle::VolumeValue, "MinusSFX", &tavelle::VolumeValue::MinusSFX)
ENGINE_OPERATION(tavelle::VolumeValue, "PluseSFX", &tavelle::VolumeValue::PluseSFX)
ENGINE_OPERATION(tavelle::VolumeValue, "SetVolumeMusic", &tavelle::VolumeValue::SetVolumeMusic)
ENGINE_OPERATION(tavelle::VolumeValue, "SetVolumeSFX", &tavelle::VolumeValue::SetVolumeSFX)

TAVELLE_CLASS_RESET(tavelle::VolumeValue, &tavelle::VolumeValue::ResetStatics)
