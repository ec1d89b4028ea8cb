/*
 * Turns the back key into a button press. The handler registered while the component is enabled
 * calls Back(), which tries a close button first and the scene switcher's back button second. Both
 * candidates pass the same reachability test and get the same simulated tap; when neither passes,
 * nothing is pressed and Back() returns false.
 */
#include "shell/back_key.h"

#include "core/pool_objects.h"
#include "engine/app/engine.h"
#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "shell/scene_switcher.h"

namespace tavelle {

void BackKey::onEnable() {
    if (auto* in = engine()->system<engine::InputSystem>()) handler_ = in->addBackHandler([this] { Back(); });
}

void BackKey::onDisable() {
    // Zero stands for no registration, so disabling after an enable that found no input system
    // removes nothing.
    if (handler_ == 0) return;
    if (auto* in = engine()->system<engine::InputSystem>()) in->removeBackHandler(handler_);
    handler_ = 0;
}

bool BackKey::reachable(engine::Button& button) const {
    engine::GameObject* o = button.gameObject();
    if (!o || !o->activeInHierarchy() || !button.isActiveAndEnabled() || !button.interactable) return false;
    auto* in = engine()->system<engine::InputSystem>();
    // Without an input system coverage cannot be tested, so the state checks above decide alone.
    if (!in) return true;
    const std::optional<glm::vec2> at = in->screenPointOf(*o);
    if (!at) return false;
    // Covered by another panel or a shade: not the front-most.
    for (engine::GameObject* hit = in->pick(*at).object; hit; hit = hit->parent())
        if (hit == o) return true;
    return false;
}

engine::Button* BackKey::FrontCloseButton() const {
    engine::Button* found = nullptr;
    world().forEachObject([&](engine::GameObject& o) {
        if (o.name() != kCloseName) return;
        // The walk goes on after a match, so of several reachable close buttons the last one
        // visited wins.
        if (auto* b = o.getComponent<engine::Button>(); b && reachable(*b)) found = b;
    });
    return found;
}

namespace {

// The key shows the same press as a tap would.
void pressLikeATap(engine::Button& b) {
    b.setPressed(true);
    b.setPressed(false);
    b.press();
}

}  // namespace

bool BackKey::Back() {
    if (engine::Button* close = FrontCloseButton()) {
        pressLikeATap(*close);
        return true;
    }
    SceneSwitcher* sw = PoolObjects::sceneSwitcher.get();
    engine::GameObject* back = sw ? sw->sceneBackButton.get() : nullptr;
    if (auto* b = back ? back->getComponent<engine::Button>() : nullptr; b && reachable(*b)) {
        pressLikeATap(*b);
        return true;
    }
    return false;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::BackKey, "BackKey")
