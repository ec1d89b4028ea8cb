/*
 * Turns a tap on a ripe plant or mushroom into one inventory item and resets the spot's stored
 * state. Harvest() reads the plant's name, books the item, frees the spot and then splits: a
 * garden spot gets a rest stamp and a running timer, a mushroom spot has its own key zeroed. The
 * spot's icon is refreshed last, once the state and the counters are written.
 */
#include "garden/get_to_inventar.h"

#include "core/game.h"
#include "core/saturating.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "garden/garden_beds.h"
#include "garden/icon_garden_bed.h"
#include "garden/load_inventar.h"
#include "garden/plant_garden_manager.h"
#include "garden/plent_garden.h"
#include "garden/tutor_step.h"
#include "shell/volume_value.h"

namespace tavelle {

void GetToInventar::describe(engine::TypeBuilder<GetToInventar>& t) {
    t.field("namePlant", &GetToInventar::namePlant)
        .field("plentGarden", &GetToInventar::plentGarden)
        .field("ItsGarden", &GetToInventar::ItsGarden)
        .field("isSpices", &GetToInventar::isSpices)
        .field("tutor6", &GetToInventar::tutor6);
}

void GetToInventar::onEnable() {
    // The growing loops stop as the harvest appears.
    if (ItsGarden) {
        // A length of 0.01 s cuts the loop short.
        VolumeValue::PlaySFXLoopTime("fertilizer_loop", 0.01f);
        VolumeValue::PlaySFX("appear_harvest");
    } else {
        VolumeValue::PlaySFXLoopTime("mushroom_growth_loop", 0.01f);
    }
}

// namePlant holds the spot key, not a plant: "Mashrooms1" leads to "Mashrooms1TimerWater" and
// "Mashrooms1Name".
void GetToInventar::Harvest() {
    const std::string& s = namePlant;
    auto& prefs = Game::prefs();
    garden::WriteStamp(s + "TimerWater", garden::kNone);
    garden::WriteStamp(s + "TimerFertilize", garden::kNone);
    VolumeValue::PlaySFX(garden::IsMushroomSpot(s) ? "mushroom_take" : "appear_harvest");
    VolumeValue::PlaySFX("take_harvest");
    // Read before the spot is freed and kept, because the day's count at the end needs it again.
    // An empty name skips both counts, yet the spot is still freed.
    const std::string plant = prefs.getString(s + "Name");
    if (plant.empty()) {
        engine::log("harvest " + s + ": the spot has no plant name (" + s +
                    "Name); nothing goes to the inventory or to the day's harvest count");
    } else {
        LoadInventar::AddOrTakeCount(plant, 1);
        engine::log("harvest " + s + ": +1 \"" + plant + "\"");
    }
    gameObject()->setActive(false);
    PlantGardenManager::UpdateCondition(s, garden::kFree);
    if (ItsGarden) {
        AdvanceTutor(tutor6, 6, "Harvest");
        if (plentGarden) plentGarden->GetCondition();
        // Stored before StartTimer(), so the rest is already in the store when the timer starts:
        // 15 s for spices, 120 s otherwise.
        garden::WriteStamp(s + "Time",
                           garden::FromNow(isSpices ? garden::kSpiceRestSeconds : garden::kRestSeconds));
        if (plentGarden) {
            plentGarden->StartTimer();
            if (plentGarden->Plant) plentGarden->Plant->setActive(false);
        }
    } else {
        // No rest stamp is written for a mushroom spot, and its Plant is shown where a garden
        // spot's is hidden.
        prefs.setInt(s, 0);
        PlantGardenManager::UpdateCondition(s, garden::kFree);
        if (plentGarden && plentGarden->Plant) plentGarden->Plant->setActive(true);
    }
    if (plentGarden)
        for (auto& ch : plentGarden->gameObject()->children()) ch->setActive(false);
    // The night's report counts what went into the inventory.
    if (!plant.empty()) prefs.setInt("HerbsReserve", AddSaturated(prefs.getInt("HerbsReserve"), 1));
    if (plentGarden && plentGarden->iconGardenBed) plentGarden->iconGardenBed->Refresh();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::GetToInventar, "GetToInventar")
ENGINE_OPERATION(tavelle::GetToInventar, "Harvest", &tavelle::GetToInventar::Harvest)
