#pragma once
// Sound settings in three roles, told apart by the object's name: the
// effects bank ("Audio SFX"), the music player ("Audio Source") and the
// settings panel (the two volume labels and the step buttons). Volumes live
// in the store as "VolumeMusic" and "VolumeSFX"; the class-wide copies are
// only fallbacks.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class VolumeValue : public engine::Component {
public:
    std::vector<engine::Ref<engine::AudioSource>> audioSourceSFX;
    std::vector<engine::Ref<engine::AudioSource>> audioSourceSFXFaster;
    engine::Ref<engine::AudioSource> audioSourceMusic;
    engine::Ref<engine::GameObject> value;     // music volume label, in per cent
    engine::Ref<engine::GameObject> valueSFX;  // effects volume label
    std::string nameAudioPlaying = "big_click";
    bool afterStart = false;

    static inline std::map<std::string, engine::Ref<engine::AudioSource>> sfx;
    static inline std::vector<engine::Ref<engine::AudioSource>> audioSourceSFXFasterStatic;
    static inline float VolumeMusic = 0.35f;
    static inline float VolumeSFX = 0.35f;
    // The bank that owns the current timed loop.
    static inline engine::Ref<VolumeValue> loopOwner;

    static void describe(engine::TypeBuilder<VolumeValue>& t) {
        t.field("audioSourceSFX", &VolumeValue::audioSourceSFX)
            .field("audioSourceSFXFaster", &VolumeValue::audioSourceSFXFaster)
            .field("audioSourceMusic", &VolumeValue::audioSourceMusic)
            .field("value", &VolumeValue::value)
            .field("valueSFX", &VolumeValue::valueSFX);
    }

    // The 21 volume steps 0, 0.05 ... 1 as single-precision values.
    static const std::vector<float>& Ladder();
    static float StepDown(float v);  // next lower step; off-ladder values and 0 stay
    static float StepUp(float v);    // next higher step; off-ladder values and 1 stay

    // Process-wide effects.
    static void PlaySFX(const std::string& nameAudio);
    static void PlaySFXLoopTime(const std::string& nameAudio, float time);
    static void PlayFasterSFX(int id);
    static void ResetStatics();

    // Settings panel operations.
    void Minus();
    void Pluse();
    void MinusSFX();
    void PluseSFX();
    void SetVolumeMusic(float volume);
    void SetVolumeSFX(float volume);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void refresh();
    void restartRefresh();
    void stopCurrentLoop();
    static float storedMusic();
    static float storedSFX();
};

}  // namespace tavelle
