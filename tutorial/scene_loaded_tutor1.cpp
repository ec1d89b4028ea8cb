#include "tutorial/scene_loaded_tutor1.h"

#include <limits>

#include "core/game.h"
#include "core/game_manager.h"
#include "core/pool_objects.h"
#include "core/store_conventions.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "shell/camera_follow.h"
#include "shell/ui_buttons_controller.h"
#include "tutorial/tutor_stage.h"
#include "ui_anim/static_scale_pulse_manager.h"

namespace tavelle {

void SceneLoadedTutor1::start() { Prepare(); }

bool SceneLoadedTutor1::hasLetters() const {
    // The letters' lesson, where the game has it, is an object tagged
    // "LettersLesson" in the shell.
    return world().findWithTag("LettersLesson") != nullptr;
}

void SceneLoadedTutor1::update() {
    if (tutor::Stage() != 17 || GameManager::SleepRuns() || hasLetters() || !tutor::StoryFinished()) return;
    tutor::SetStage(tutor::kLessonOver);
    StaticScalePulseManager::RemoveAllObjectFromPulse();
    engine::log("lesson: the first night is over; without the letter's lesson the lesson ends here");
}

void SceneLoadedTutor1::ResetGardenPart() {
    auto& prefs = Game::prefs();
    prefs.setInt("herbs11Erth10Condition", 0);
    prefs.setInt("spicesErth1", 0);
    prefs.setInt("spicesErth1Condition", 0);
    prefs.setString("spicesErth1Time", std::to_string(std::numeric_limits<long long>::max()));
}

void SceneLoadedTutor1::ResetKitchenPart() {
    auto& prefs = Game::prefs();
    for (int i = 1; i <= 5; ++i) {
        const std::string slot = "Pluse" + std::to_string(i);
        prefs.setString(slot, "Null");
        prefs.setInt(slot + "Condition", 0);
    }
    prefs.setInt("Pine", 1);
    prefs.setInt("nettle", 1);
    prefs.setInt("turmeric", 1);
    prefs.setInt("nettleDrying", 0);
    prefs.setInt("turmericCoffeeGrinder", 0);
}

void SceneLoadedTutor1::Prepare() {
    if (!tutor::StoryFinished()) return;
    int stage = tutor::Stage();
    if (stage >= tutor::kLessonOver) {
        StaticScalePulseManager::RemoveAllObjectFromPulse();
        return;
    }
    if (stage > 16) return;  // the first night runs

    // A part the game does not have is passed over first, so that leaving
    // the home after its first part does not start the lesson again.
    const bool letters = hasLetters();
    if (tutor::SkipMissingParts(stage, letters) != stage)
        engine::log("lesson: the letters and the recipe book have no lesson yet; stage " +
                    std::to_string(stage) + " is passed over");
    if (tutor::PanoramaResets(stage, letters)) {
        // The lesson starts from a fresh save, whatever an earlier try left.
        engine::log("lesson: the panorama opens at stage " + std::to_string(stage) +
                    "; the save starts afresh");
        RestartStoreForTutorial();
    }
    stage = tutor::PanoramaStage(stage, letters);
    tutor::SetStage(stage);

    if (PoolObjects::uiButton) PoolObjects::uiButton->Off();
    if (picture)
        if (auto* s = picture->getComponent<engine::SpriteRenderer>()) s->color = {0.5f, 0.5f, 0.5f, 1.f};
    // Every door closes (the trees and the flight too); the panorama's own
    // surface stays, so the player can still pan to the lit door.
    for (engine::GameObject* o : world().findAllWithTag("Collider")) {
        if (o->getComponent<CameraFollow>()) continue;
        if (auto* c = o->getComponent<engine::Collider2D>()) c->setEnabled(false);
    }
    for (auto& l : lights)
        if (l) l->setActive(false);
    if (bed) bed->setActive(false);
    StaticScalePulseManager::RemoveAllObjectFromPulse();

    if (stage <= 4) light("Home");
    else if (stage <= 6) {
        ResetGardenPart();
        light("Garden");
    } else if (stage <= 11) {
        ResetKitchenPart();
        light("Kitchen");
    } else if (stage <= 14) {
        light("Shop");
    } else if (stage == 15) {
        // The evening's conversation in the home comes before the bed.
        light("Home");
    } else if (bed) {
        bed->setActive(true);
        StaticScalePulseManager::AddObjectToPulse(bed.get());
    }
    engine::log("lesson: the panorama shows stage " + std::to_string(stage));
}

void SceneLoadedTutor1::light(const std::string& door) {
    for (size_t i = 0; i < doors.size(); ++i) {
        if (!doors[i] || doors[i]->name() != door) continue;
        if (auto* c = doors[i]->getComponent<engine::Collider2D>()) c->setEnabled(true);
        if (i < lights.size() && lights[i]) {
            lights[i]->setActive(true);
            StaticScalePulseManager::AddObjectToPulse(lights[i].get());
        }
        return;
    }
    engine::logFailure("lesson: the panorama has no door \"" + door + "\"");
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::SceneLoadedTutor1, "SceneLoadedTutor1")
ENGINE_OPERATION(tavelle::SceneLoadedTutor1, "Prepare", &tavelle::SceneLoadedTutor1::Prepare)
