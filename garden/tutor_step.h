#pragma once
// The garden's calls into the tutorial. A garden object that takes part in
// a lesson references the lesson's step object (`tutor6`); advancing calls
// the operation "NextStep" on it, which the tutorial's step component
// provides. Without a step object, or before the tutorial exists in the
// scene, nothing happens.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace tavelle {

// The current tutorial stage ("TutorStart").
int TutorStage();
// Advances the lesson of `tutor` when the stage is `stage` and the step object
// is present. `action` names what the player did ("BuyBed", "Plant",
// "Water"...), so a lesson step that waits for one action is not moved on by
// another; empty: a plain step.
void AdvanceTutor(const engine::Ref<engine::GameObject>& tutor, int stage = 6,
                  const std::string& action = {});

}  // namespace tavelle
