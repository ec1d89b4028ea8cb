/*
 * Reads the stored tutorial stage and calls the step object only when it exists and that stage is
 * the expected one.
 */
#include "garden/tutor_step.h"

#include "core/game.h"
#include "engine/scene/operations.h"

namespace tavelle {

int TutorStage() { return Game::prefs().getInt("TutorStart"); }

void AdvanceTutor(const engine::Ref<engine::GameObject>& tutor, int stage, const std::string& action) {
    if (!tutor || TutorStage() != stage) return;
    engine::Operations::call(*tutor, "NextStep", action.empty() ? engine::Json() : engine::Json(action));
}

}  // namespace tavelle
