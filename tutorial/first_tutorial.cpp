/*
 * Plays the click sound and saves the number its caller passes, unchanged, so a later press simply
 * replaces the earlier choice.
 */
#include "tutorial/first_tutorial.h"

#include "core/game.h"
#include "engine/scene/operations.h"
#include "shell/volume_value.h"

namespace tavelle {

void FirstTutorial::SetAge(int i) {
    VolumeValue::PlaySFX("little_click");
    Game::prefs().setInt("Age", i);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::FirstTutorial, "FirstTutorial")
ENGINE_OPERATION(tavelle::FirstTutorial, "SetAge", &tavelle::FirstTutorial::SetAge)
