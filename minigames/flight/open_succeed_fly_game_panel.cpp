/*
 * Opens and closes the result card, and shows or hides the flight's controls to match the static
 * `stop` flag. The flag is polled in update, so whoever sets it needs no link to this panel.
 * OpenPanel runs the reveal as a routine, while ClosePanel asks the loading screen for the scene
 * change. Shell objects hidden in start are remembered and shown again in onDestroy.
 */
#include "minigames/flight/open_succeed_fly_game_panel.h"

#include "core/class_reset.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "shell/load_scene_ui.h"
#include "shell/volume_value.h"
#include "ui_anim/reveal_result_panel.h"

namespace tavelle {

void OpenSucceedFlyGamePanel::start() {
    for (const auto& path : hideWhileFlying)
        if (engine::GameObject* o = world().find(path); o && o->activeSelf()) {
            o->setActive(false);
            hidden_.emplace_back(o);
        }
}

void OpenSucceedFlyGamePanel::onDestroy() {
    // The shell's objects outlive the scene: they come back as it goes.
    for (auto& o : hidden_)
        if (o) o->setActive(true);
    hidden_.clear();
}

void OpenSucceedFlyGamePanel::update() {
    // Active equal to `stop` means the state is the wrong way round, so setActive is called only
    // when something must change.
    if (perantButtons && perantButtons->activeSelf() == stop) perantButtons->setActive(!stop);
    if (joystick && joystick->activeSelf() == stop) joystick->setActive(!stop);
}

void OpenSucceedFlyGamePanel::OpenPanel() {
    // The spawner asks again on its next house request; the card opens once.
    if (opened_) return;
    opened_ = true;
    if (backGround) backGround->gameObject()->setActive(true);
    if (resPanel) resPanel->setActive(true);
    VolumeValue::PlaySFX("task_completed");
    startRoutine(show());
}

engine::Routine OpenSucceedFlyGamePanel::show() {
    // 0.7 x 1.71429 gives the card's final scale of 1.2.
    co_await RevealResultPanel(world(), backGround, resPanel, glm::vec3(0.7f * 1.71429f));
}

void OpenSucceedFlyGamePanel::ClosePanel() {
    if (PoolObjects::loadSceneUI) PoolObjects::loadSceneUI->SetOn("Last");
    else
        engine::log("OpenSucceedFlyGamePanel on " + gameObject()->path() +
                    ": no loading screen to go back with");
}

void OpenSucceedFlyGamePanel::Close() {
    // Stopping the routine first keeps a reveal in progress from working on the hidden card.
    // opened_ stays set, so OpenPanel won't show it again.
    stopAllRoutines();
    if (backGround) backGround->gameObject()->setActive(false);
    if (resPanel) resPanel->setActive(false);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::OpenSucceedFlyGamePanel, "OpenSucceedFlyGamePanel")
ENGINE_OPERATION(tavelle::OpenSucceedFlyGamePanel, "OpenPanel", &tavelle::OpenSucceedFlyGamePanel::OpenPanel)
ENGINE_OPERATION(tavelle::OpenSucceedFlyGamePanel, "ClosePanel",
                 &tavelle::OpenSucceedFlyGamePanel::ClosePanel)
ENGINE_OPERATION(tavelle::OpenSucceedFlyGamePanel, "Close", &tavelle::OpenSucceedFlyGamePanel::Close)
TAVELLE_CLASS_RESET(tavelle::OpenSucceedFlyGamePanel, &tavelle::OpenSucceedFlyGamePanel::ResetStatics)
