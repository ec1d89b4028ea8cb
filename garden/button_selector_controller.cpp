/*
 * Opens and closes the watering and fertilizing buttons by playing animations, and keeps flags for
 * which of the two is open. LetsOpen leaves at most one of them open, and Close resets both along
 * with the shade. The flags decide which closing animations play, so they must match what is on
 * screen.
 */
#include "garden/button_selector_controller.h"

#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/ui/button.h"
#include "garden/garden_selector_scaler.h"
#include "garden/plent_garden.h"

namespace tavelle {

void ButtonSelectorController::describe(engine::TypeBuilder<ButtonSelectorController>& t) {
    using B = ButtonSelectorController;
    t.field("_wateringB", &B::_wateringB)
        .field("_fertilizeB", &B::_fertilizeB)
        .field("_wateringA", &B::_wateringA)
        .field("_fertilizeA", &B::_fertilizeA)
        .field("gardenSelectorScaler", &B::gardenSelectorScaler)
        .field("shade", &B::shade);
}

void ButtonSelectorController::LetsOpen(int cond) {
    // Cleared before cond is looked at, so even a value other than 1 or 2 has this effect.
    if (gardenSelectorScaler && gardenSelectorScaler->_plentGarden)
        gardenSelectorScaler->_plentGarden->itsAFirstIn = false;
    // The pointers let one body serve both buttons. With cond 2 while watering is open,
    // fertializeOpen becomes true, watering plays "ButtonsClose" and wateringOpen becomes false.
    bool* mine = nullptr;
    bool* other = nullptr;
    engine::Animator* mineA = nullptr;
    engine::Animator* otherA = nullptr;
    if (cond == 2) {
        mine = &fertializeOpen, other = &wateringOpen, mineA = _fertilizeA.get(), otherA = _wateringA.get();
    } else if (cond == 1) {
        mine = &wateringOpen, other = &fertializeOpen, mineA = _wateringA.get(), otherA = _fertilizeA.get();
    } else {
        return;
    }
    *mine = true;
    Open = true;
    if (shade) shade->setActive(true);
    if (mineA) mineA->play("ButtonsOpen");
    // Checked so that a button that is already closed doesn't play its closing animation.
    if (*other) {
        if (otherA) otherA->play("ButtonsClose");
        *other = false;
    }
}

void ButtonSelectorController::Close() {
    for (auto* b : {_wateringB.get(), _fertilizeB.get()})
        if (b)
            if (auto* button = b->getComponent<engine::Button>()) button->interactable = true;
    // These tests read the flags, so they must come before the line that clears all three.
    if (wateringOpen && _wateringA) _wateringA->play("ButtonsClose");
    if (fertializeOpen && _fertilizeA) _fertilizeA->play("ButtonsClose");
    Open = wateringOpen = fertializeOpen = false;
    if (shade) shade->setActive(false);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::ButtonSelectorController, "ButtonSelectorController")
ENGINE_OPERATION(tavelle::ButtonSelectorController, "LetsOpen", &tavelle::ButtonSelectorController::LetsOpen)
ENGINE_OPERATION(tavelle::ButtonSelectorController, "Close", &tavelle::ButtonSelectorController::Close)
