/*
 * Passes taps on a vegetable to its bed, which keeps the growth state; these components store
 * nothing but the reference to it.
 */
#include "garden/greenhouse/etap_drop.h"

#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "garden/greenhouse/load_info_about_bed_greenhouse.h"
#include "shell/refused_tap.h"
#include "shell/volume_value.h"

namespace tavelle {

void Etap2Drop::describe(engine::TypeBuilder<Etap2Drop>& t) { t.field("bed", &Etap2Drop::bed); }

void Etap3Drop::describe(engine::TypeBuilder<Etap3Drop>& t) { t.field("bed", &Etap3Drop::bed); }

void Etap2Drop::onPointerClick(const engine::PointerEvent&) {
    if (!bed) return;
    // The phase is asked afresh on each tap, and any phase but kRipe is refused before the sound
    // or PullOut().
    if (bed->Phase() != LoadInfoAboutBedGreenhouse::kRipe) {
        RefusedTap::Refuse(gameObject(), "VegStillGrowing");
        return;
    }
    VolumeValue::PlaySFX("take_harvest");
    bed->PullOut();
}

void Etap3Drop::Get() {
    if (bed) bed->ToInvaentar();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::Etap2Drop, "Etap2Drop")
ENGINE_COMPONENT(tavelle::Etap3Drop, "Etap3Drop")
ENGINE_OPERATION(tavelle::Etap3Drop, "Get", &tavelle::Etap3Drop::Get)
