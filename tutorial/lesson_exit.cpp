/*
 * Runs one guarded sequence: old hints stop, panels close, objects and buttons hide, the stage is
 * stored and the new hints start. The old pulses are cleared first, since clearing them later
 * would also remove the ones added here.
 */
#include "tutorial/lesson_exit.h"

#include <algorithm>
#include <string>

#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/ui/button.h"
#include "shell/scene_switcher.h"
#include "shell/ui_buttons_controller.h"
#include "tutorial/tutor_stage.h"
#include "ui_anim/static_scale_pulse_manager.h"

namespace tavelle {

void LessonExit::Leave() {
    if (!tutor::StoryFinished()) return;
    // With stages {4, 5} and the current stage 6 the call ends here and nothing has changed yet.
    if (!stages.empty() && std::find(stages.begin(), stages.end(), tutor::Stage()) == stages.end()) return;
    StaticScalePulseManager::RemoveAllObjectFromPulse();
    // The presses come before SetStage, so whatever they trigger directly still sees the old
    // stage.
    for (auto& c : close)
        if (c)
            if (auto* b = c->getComponent<engine::Button>()) b->press();
    for (auto& h : hide)
        if (h) h->setActive(false);
    // Negative indices are rejected before the cast, which would turn them into huge values.
    // Indices past the end and empty entries are skipped.
    if (UiButtonsController* bar = PoolObjects::uiButton.get())
        for (int i : hideButtons)
            if (i >= 0 && static_cast<size_t>(i) < bar->buttons.size() &&
                bar->buttons[static_cast<size_t>(i)])
                bar->buttons[static_cast<size_t>(i)]->setActive(false);
    if (stage >= 0) {
        tutor::SetStage(stage);
        engine::log("lesson: " + gameObject()->name() + " stores stage " + std::to_string(stage));
    }
    // Each object is made active before it joins the pulse.
    for (auto& p : pulse)
        if (p) {
            p->setActive(true);
            StaticScalePulseManager::AddObjectToPulse(p.get());
        }
    if (pulseBack && PoolObjects::sceneSwitcher && PoolObjects::sceneSwitcher->sceneBackButton) {
        SceneSwitcher::uiButtonsHidden = false;
        PoolObjects::sceneSwitcher->UpdateButt();
        StaticScalePulseManager::AddObjectToPulse(PoolObjects::sceneSwitcher->sceneBackButton.get());
    }
    // An exit button goes once it is used; a plain object stays.
    if (gameObject()->getComponent<engine::Button>()) gameObject()->setActive(false);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LessonExit, "LessonExit")
ENGINE_OPERATION(tavelle::LessonExit, "Leave", &tavelle::LessonExit::Leave)
