/*
 * Turns the pin's entry into a sector into a frame change, a grinding sound and a shrink step,
 * with the sector number read from the object's own name.
 */
#include "stations/tringle_number_grinder.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "shell/volume_value.h"
#include "stations/open_corb_in_coffee_grinder.h"
#include "stations/rotation_grinder.h"
#include "stations/station_sound.h"

namespace tavelle {

void TringleNumberGrinder::onTriggerEnter2D(engine::GameObject& other) {
    if (other.name() != "Ins") return;
    Enter();
}

void TringleNumberGrinder::Enter() {
    const std::string& name = gameObject()->name();
    int n = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole name must parse: "12" passes, "12a" is refused before anything changes.
    if (ec != std::errc() || end != name.data() + name.size()) {
        engine::log("TringleNumberGrinder " + gameObject()->path() + ": the sector's name is not a number");
        return;
    }
    RotationGrinder::number = n;
    RotationGrinder::ShowFrame(n);
    if (firR) firR = false;
    else if (!StationSoundPlaying("grinder")) VolumeValue::PlaySFX("grinder");
    if (!grinder) return;
    // The entry that takes the beans below zero still counts as a shrink; the next one, in
    // whichever sector, sets the drawer's flags.
    if (!grinder->Depleted()) {
        grinder->LowScale();
    } else if (first) {
        first = false;
        VolumeValue::PlaySFX("seeds_choose_click");
        OpenCorbInCoffeeGrinder::canOpen = true;
        OpenCorbInCoffeeGrinder::preOp = true;
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::TringleNumberGrinder, "TringleNumberGrinder")
