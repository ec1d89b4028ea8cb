#pragma once
// Sounds attached to buttons: PlayeSFXSoud plays its effect whenever its
// own button is pressed; AudioPlayLocal plays an effect by name for
// bindings.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class PlayeSFXSoud : public engine::Component {
public:
    std::string nameRecord;
    static void describe(engine::TypeBuilder<PlayeSFXSoud>& t) {
        t.field("nameRecord", &PlayeSFXSoud::nameRecord);
    }
    void start() override;
    void Play();
};

class AudioPlayLocal : public engine::Component {
public:
    void PlayAudio(const std::string& name);
};

}  // namespace tavelle
