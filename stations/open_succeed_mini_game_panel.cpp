/*
 * Credits the finished ingredient, fills in the result card and reveals it over the background.
 * OpenPanel does the crediting and the setup at once, then leaves the animation to the show
 * routine. Close stops that routine and hides both objects, while ClosePanel leaves the panel as
 * it is and asks the loading screen for another scene. All three are registered as operations, so
 * bindings can call them by name.
 */
#include "stations/open_succeed_mini_game_panel.h"

#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "garden/load_inventar.h"
#include "shell/load_scene_ui.h"
#include "shell/volume_value.h"
#include "ui_anim/reveal_result_panel.h"

namespace tavelle {

// Credits one unit per call, so it should run once for each finished result.
void OpenSucceedMiniGamePanel::OpenPanel() {
    // Crediting never stops the panel: a panel without a record (or before a
    // commit) counts nothing and still shows.
    if (!ingridInMiniGames) {
        engine::log("OpenSucceedMiniGamePanel on " + gameObject()->path() +
                    ": no ingredient record; nothing counted");
    } else if (ingridInMiniGames->nameFlower.empty()) {
        engine::log("OpenSucceedMiniGamePanel on " + gameObject()->path() +
                    ": no ingredient was committed; nothing counted");
    } else {
        LoadInventar::AddOrTakeCount(ingridInMiniGames->ProcessedName(), 1);
        // A record without a sprite name leaves the picture the card already shows.
        if (picture && !ingridInMiniGames->sprite.empty()) picture->sprite = ingridInMiniGames->sprite;
        if (badge) {
            badge->sprite = "badge_" + ingridInMiniGames->nameGame;
            badge->gameObject()->setActive(true);
        }
    }
    if (backGround) backGround->gameObject()->setActive(true);
    if (resPanel) resPanel->setActive(true);
    VolumeValue::PlaySFX("task_completed");
    // A reveal still running from an earlier call would fight the new one over the same image and
    // card.
    stopAllRoutines();
    startRoutine(show());
}

engine::Routine OpenSucceedMiniGamePanel::show() {
    co_await RevealResultPanel(world(), backGround, resPanel, glm::vec3(1.2f));
}

void OpenSucceedMiniGamePanel::Close() {
    stopAllRoutines();
    // The routine is stopped first, so no reveal goes on changing the objects after they are
    // hidden.
    if (backGround) backGround->gameObject()->setActive(false);
    if (resPanel) resPanel->setActive(false);
}

void OpenSucceedMiniGamePanel::ClosePanel() {
    if (PoolObjects::loadSceneUI) PoolObjects::loadSceneUI->SetOn("Last");
    else
        engine::log("OpenSucceedMiniGamePanel on " + gameObject()->path() +
                    ": no loading screen to go back with");
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::OpenSucceedMiniGamePanel, "OpenSucceedMiniGamePanel")
ENGINE_OPERATION(tavelle::OpenSucceedMiniGamePanel, "OpenPanel",
                 &tavelle::OpenSucceedMiniGamePanel::OpenPanel)
ENGINE_OPERATION(tavelle::OpenSucceedMiniGamePanel, "Close", &tavelle::OpenSucceedMiniGamePanel::Close)
ENGINE_OPERATION(tavelle::OpenSucceedMiniGamePanel, "ClosePanel",
                 &tavelle::OpenSucceedMiniGamePanel::ClosePanel)
