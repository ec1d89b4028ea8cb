#include "tutorial/tuter_button.h"

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/core/log.h"
#include "engine/platform/screen_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "shell/volume_value.h"
#include "tutorial/lesson_script.h"
#include "tutorial/tutor_stage.h"
#include "ui_anim/static_scale_pulse_manager.h"

namespace tavelle {

void TuterButton::chooseDataSet() { xFl = tutor::TourDataSet(engine::currentScreen(Game::engine()).aspect); }

void TuterButton::start() { chooseDataSet(); }

void TuterButton::OpenTutor() {
    if (firstclick) {
        chooseDataSet();
        VolumeValue::PlaySFX("to_basket");
        count = 0;
    } else {
        VolumeValue::PlaySFX("little_click");
    }
    firstclick = false;
    StaticScalePulseManager::RemoveObjectFromPulse(gameObject());
    const int stage = tutor::Stage();
    LessonScript* goesOn = nullptr;
    if (stage == 5) {
        tutor::SetStage(6);
        goesOn = tutor6.get();
    } else if (stage == 7) {
        tutor::SetStage(8);
        goesOn = tutor7.get();
    }
    if (goesOn) {
        gameObject()->setActive(false);
        goesOn->Begin();
    } else {
        engine::log("TuterButton: no lesson part waits for the help button at stage " +
                    std::to_string(stage));
    }
    firstclick = true;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::TuterButton, "TuterButton")
ENGINE_OPERATION(tavelle::TuterButton, "OpenTutor", &tavelle::TuterButton::OpenTutor)

TAVELLE_CLASS_RESET(tavelle::TuterButton, &tavelle::TuterButton::ResetStatics)
