/*
 * Moves a dried herb from its slot into the stock. Collect() reads the herb from the slot's key,
 * adds one unit under a separate dried identifier, then empties the slot and has it redrawn.
 */
#include "stations/drying_get_to_inventar.h"

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "garden/load_inventar.h"
#include "garden/tutor_step.h"
#include "shell/volume_value.h"
#include "stations/drying_get_time.h"

namespace tavelle {

void DryingGetToInventar::describe(engine::TypeBuilder<DryingGetToInventar>& t) {
    t.field("drying", &DryingGetToInventar::drying).field("tutor9", &DryingGetToInventar::tutor9);
}

void DryingGetToInventar::onPointerDown(const engine::PointerEvent&) { VolumeValue::PlaySFX("little_click"); }

void DryingGetToInventar::Collect() {
    if (!drying) {
        engine::log("DryingGetToInventar " + gameObject()->path() + ": no slot; nothing collected");
        return;
    }
    AdvanceTutor(tutor9, 10);
    // Has to be read before Reload(), which overwrites this key with "Null".
    const std::string herb = Game::prefs().getString(drying->namePluse, "Null");
    if (herb == "Null") {
        // The button only shows on a dried slot; an emptied key adds nothing.
        engine::log("DryingGetToInventar: " + drying->namePluse + " is empty; nothing collected");
    } else {
        // The dried herb is a stock item of its own: "A" is counted as "ADrying", apart from the
        // fresh "A".
        LoadInventar::AddOrTakeCount(herb + "Drying", 1);
        VolumeValue::PlaySFX("take_harvest");
    }
    // Reload() changes the keys and GetTime() draws from them, so the order matters.
    drying->Reload();
    drying->GetTime();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::DryingGetToInventar, "DryingGetToInventar")
ENGINE_OPERATION(tavelle::DryingGetToInventar, "Collect", &tavelle::DryingGetToInventar::Collect)
