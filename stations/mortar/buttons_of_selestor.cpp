/*
 * Passes one mortar preset to the board, the ring and the gauge. A commit goes through SetInfo and
 * reaches all three; a hover changes the board alone; a click gives the preset to the ring and
 * brings the gauge in if it is hidden. Board, ring and gauge are optional references, and each
 * path skips those that are not set.
 */
#include "stations/mortar/buttons_of_selestor.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "stations/mortar/item_pool_drow_string.h"
#include "stations/mortar/scele_spice_morter_logic.h"
#include "stations/mortar/tabloid_of_selector.h"

namespace tavelle {

void ButtonsOfSelestor::describe(engine::TypeBuilder<ButtonsOfSelestor>& t) {
    t.field("tabloidOfSelector", &ButtonsOfSelestor::tabloidOfSelector)
        .field("itemPoolDrowString", &ButtonsOfSelestor::itemPoolDrowString)
        .field("steps", &ButtonsOfSelestor::steps)
        .field("countDublicate", &ButtonsOfSelestor::countDublicate)
        .field("insideRadius", &ButtonsOfSelestor::insideRadius)
        .field("outsideRadius", &ButtonsOfSelestor::outsideRadius)
        .field("scale", &ButtonsOfSelestor::scale)
        .field("morterLogic", &ButtonsOfSelestor::morterLogic)
        .field("image", &ButtonsOfSelestor::image);
}

void ButtonsOfSelestor::awake() {
    // The piece count follows `steps` and replaces a value set in the scene: four pictures give
    // four pieces.
    countDublicate = static_cast<int>(steps.size());
    // A picture assigned in the scene wins over the first child's.
    if (!image && gameObject()->childCount() > 0)
        image = engine::Ref<engine::Image>(gameObject()->child(0)->getComponent<engine::Image>());
    if (!image)
        engine::log("ButtonsOfSelestor " + gameObject()->path() + ": no picture (first child's Image)");
}

void ButtonsOfSelestor::SetTable() {
    if (tabloidOfSelector && image) tabloidOfSelector->ReloadSprite(*image);
}

void ButtonsOfSelestor::SetInfo() {
    SetTable();
    if (itemPoolDrowString) {
        // The ring must hold this preset and the flipped `isIn` before SetPos runs, since SetPos
        // takes no arguments.
        itemPoolDrowString->buttonsOfSelestor = engine::Ref<ButtonsOfSelestor>(this);
        itemPoolDrowString->isIn = !itemPoolDrowString->isIn;
        itemPoolDrowString->SetPos();
    } else {
        engine::log("ButtonsOfSelestor " + gameObject()->path() + ": no ring; the pieces are not loaded");
    }
    if (morterLogic) morterLogic->Show();
}

void ButtonsOfSelestor::onPointerEnter(const engine::PointerEvent& e) {
    // A press that began on a preset button or on the ring still updates the board, as does a
    // pointer with no press target; one that began elsewhere is ignored.
    if (engine::GameObject* pressed = e.pressTarget)
        if (!pressed->getComponentInParent<ButtonsOfSelestor>() &&
            !pressed->getComponentInParent<ItemPoolDrowString>())
            return;
    SetTable();
}

// Unlike SetInfo, this leaves `isIn` alone before calling SetPos and does not refresh the board.
void ButtonsOfSelestor::onPointerClick(const engine::PointerEvent&) {
    if (itemPoolDrowString) {
        itemPoolDrowString->buttonsOfSelestor = engine::Ref<ButtonsOfSelestor>(this);
        itemPoolDrowString->SetPos();
    }
    // A pick during the game keeps the gauge in view.
    if (morterLogic && !morterLogic->IsShown()) morterLogic->Show();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::ButtonsOfSelestor, "ButtonsOfSelestor")
ENGINE_OPERATION(tavelle::ButtonsOfSelestor, "SetInfo", &tavelle::ButtonsOfSelestor::SetInfo)
