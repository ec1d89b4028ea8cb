/*
 * Turns a tap on the sow button into a click sound and a request to the shared selector, handing
 * over the bed that the chosen vegetable is meant for.
 */
#include "garden/greenhouse/plant_plus.h"

#include "engine/scene/game_object.h"
#include "garden/greenhouse/load_info_about_bed_greenhouse.h"
#include "garden/greenhouse/plent_plus_vegetables.h"
#include "garden/plant_garden_manager.h"
#include "shell/volume_value.h"

namespace tavelle {

void PlantPlus::describe(engine::TypeBuilder<PlantPlus>& t) {
    t.field("plentPlusVegetables", &PlantPlus::plentPlusVegetables)
        .field("loadInfoAboutBedGreenhouse", &PlantPlus::loadInfoAboutBedGreenhouse)
        .field("_plantGardenManager", &PlantPlus::_plantGardenManager);
}

void PlantPlus::onPointerClick(const engine::PointerEvent&) {
    // Without a selector the tap does nothing, not even the sound.
    if (!plentPlusVegetables) return;
    VolumeValue::PlaySFX("seeds click");
    plentPlusVegetables->SelectorOpen(loadInfoAboutBedGreenhouse.get());
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PlantPlus, "PlantPlus")
