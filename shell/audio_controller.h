#pragma once
// The music object: plays one of the two main themes, alternating on every
// start ("AudioClip"), and the kitchen ambience on a second source.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class AudioController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> mainThime;
    std::vector<std::string> mains;  // the two theme clips
    engine::Ref<engine::AudioSource> ambientSource;
    std::string ambientKitchen = "kitchen";

    static void describe(engine::TypeBuilder<AudioController>& t) {
        t.field("mainThime", &AudioController::mainThime)
            .field("mains", &AudioController::mains)
            .field("ambientSource", &AudioController::ambientSource)
            .field("ambientKitchen", &AudioController::ambientKitchen);
    }

    void SetAmbient(const std::string& name);
    void PlayAmbient();
    void StopAmbient();
    void onEnable() override;
};

}  // namespace tavelle
