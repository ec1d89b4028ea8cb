/*
 * Opens the scene that carries the name of the door's object. An interface door reaches Load()
 * through the button listener added in awake(), a world door through onPointerClick(), provided
 * the press did not move too far. Press, drag and release are also handed to a CameraFollow found
 * among the parents. After opening, the door disables itself against a second tap.
 */
#include "shell/open_scene.h"

#include "core/game.h"
#include "core/game_manager.h"
#include "core/pool_objects.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/operations.h"
#include "engine/ui/button.h"
#include "shell/camera_follow.h"
#include "shell/load_scene_ui.h"
#include "shell/scene_switcher.h"
#include "shell/volume_value.h"

namespace tavelle {

void OpenScene::awake() {
    if (auto* button = getComponent<engine::Button>()) listener_ = button->addListener([this] { Load(); });
}

void OpenScene::onEnable() {
    // No leaving the house while the sleep timer runs.
    if (GameManager::SleepRuns())
        if (auto* c = getComponent<engine::Collider2D>()) c->setEnabled(false);
}

void OpenScene::onPointerDown(const engine::PointerEvent& e) {
    // Cleared on the press, not on the release, so the click handler can still see whether this
    // press moved.
    moved_ = false;
    pressScreen_ = e.screen;
    if (auto* pan = gameObject()->getComponentInParent<CameraFollow>()) pan->onPointerDown(e);
}

void OpenScene::onDrag(const engine::PointerEvent& e) {
    // A few pixels of finger wobble still count as a tap.
    if (glm::distance(e.screen, pressScreen_) > 8.f) moved_ = true;
    if (auto* pan = gameObject()->getComponentInParent<CameraFollow>()) pan->onDrag(e);
}

void OpenScene::onPointerUp(const engine::PointerEvent& e) {
    if (auto* pan = gameObject()->getComponentInParent<CameraFollow>()) pan->onPointerUp(e);
}

void OpenScene::onPointerClick(const engine::PointerEvent&) {
    if (moved_) return;
    // Without a collider the click is ignored, because the button's listener already calls Load()
    // and the door would open twice.
    if (getComponent<engine::Collider2D>()) Load();
}

void OpenScene::LoadScene(const std::string& name) {
    SceneSwitcher::SetLastScene(name);
    if (PoolObjects::loadSceneUI) PoolObjects::loadSceneUI->SetOn(name);
}

void OpenScene::Load() {
    const std::string& name = gameObject()->name();
    const bool shop = name == "Shop";
    if (shop) VolumeValue::PlaySFX("click_door");
    VolumeValue::PlayFasterSFX(0);
    LoadScene(name);
    if (shop) {
        // find() adds no entry when the sound is not registered, and the stored pointer may be
        // null, so both are tested.
        auto it = VolumeValue::sfx.find("wind");
        if (it != VolumeValue::sfx.end() && it->second) it->second->stop();
    }
    // A collider takes precedence and is not switched on again here. A button is merely paused:
    // the delayed call makes it usable again if the player is still in this scene.
    if (auto* c = getComponent<engine::Collider2D>()) {
        c->setEnabled(false);
    } else if (auto* button = getComponent<engine::Button>()) {
        button->interactable = false;
        invoke("Reopen", 2.0, [button] { button->interactable = true; });
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::OpenScene, "OpenScene")
ENGINE_OPERATION(tavelle::OpenScene, "Load", &tavelle::OpenScene::Load)
ENGINE_OPERATION(tavelle::OpenScene, "LoadScene", &tavelle::OpenScene::LoadScene)
