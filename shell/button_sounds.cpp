/*
 * Passes button presses and requests by name on to VolumeValue::PlaySFX; one component hooks its
 * own button in start(), the other takes the name from its caller.
 */
#include "shell/button_sounds.h"

#include "engine/scene/operations.h"
#include "engine/ui/button.h"
#include "shell/volume_value.h"

namespace tavelle {

void PlayeSFXSoud::start() {
    if (auto* button = getComponent<engine::Button>()) button->addListener([this] { Play(); });
}

void PlayeSFXSoud::Play() {
    // An empty name means a silent button, not an error.
    if (!nameRecord.empty()) VolumeValue::PlaySFX(nameRecord);
}

void AudioPlayLocal::PlayAudio(const std::string& name) { VolumeValue::PlaySFX(name); }

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PlayeSFXSoud, "PlayeSFXSoud")
ENGINE_COMPONENT(tavelle::AudioPlayLocal, "AudioPlayLocal")
ENGINE_OPERATION(tavelle::PlayeSFXSoud, "Play", &tavelle::PlayeSFXSoud::Play)
ENGINE_OPERATION(tavelle::AudioPlayLocal, "PlayAudio", &tavelle::AudioPlayLocal::PlayAudio)
