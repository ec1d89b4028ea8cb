/*
 * Starts the main theme on enable and prepares the kitchen ambience, which stays silent until
 * PlayAmbient is called. The stored "AudioClip" number carries the choice of theme from one enable
 * to the next.
 */
#include "shell/audio_controller.h"

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/scene/operations.h"

namespace tavelle {

void AudioController::onEnable() {
    if (mainThime && !mains.empty()) {
        const int theme = Game::prefs().getInt("AudioClip");
        // Any stored value other than 1 picks the first theme, and so does a list with a single
        // entry, which keeps the index in range.
        const size_t index = theme == 1 && mains.size() > 1 ? 1 : 0;
        // Stores the other theme for next time, so two themes alternate: 0 plays the first and
        // stores 1, then 1 plays the second and stores 0.
        Game::prefs().setInt("AudioClip", index == 0 ? 1 : 0);
        mainThime->setClip(mains[index]);
        mainThime->setLoop(true);
        mainThime->play();
    }
    SetAmbient("kitchen");
}

void AudioController::SetAmbient(const std::string& name) {
    // Other names leave the current clip in place.
    if (name == "kitchen" && ambientSource) {
        ambientSource->setClip(ambientKitchen);
        ambientSource->setLoop(true);
    }
}

void AudioController::PlayAmbient() {
    if (ambientSource) ambientSource->play();
}

void AudioController::StopAmbient() {
    if (ambientSource) ambientSource->stop();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::AudioController, "AudioController")
ENGINE_OPERATION(tavelle::AudioController, "SetAmbient", &tavelle::AudioController::SetAmbient)
ENGINE_OPERATION(tavelle::AudioController, "PlayAmbient", &tavelle::AudioController::PlayAmbient)
ENGINE_OPERATION(tavelle::AudioController, "StopAmbient", &tavelle::AudioController::StopAmbient)
