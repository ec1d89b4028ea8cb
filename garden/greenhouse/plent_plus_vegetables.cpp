/*
 * Slides the vegetable panel in and out and switches the rest of the garden's controls to match.
 * SelectorOpen and CLOSESESE mirror each other around open_: each returns if its state already
 * holds, flips buttons and shade, then replaces any running slide with a new one.
 */
#include "garden/greenhouse/plent_plus_vegetables.h"

#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "garden/greenhouse/load_info_about_bed_greenhouse.h"
#include "garden/plant_garden_manager.h"
#include "garden/ui_place.h"
#include "shell/scene_switcher.h"
#include "shell/volume_value.h"

namespace tavelle {

void PlentPlusVegetables::describe(engine::TypeBuilder<PlentPlusVegetables>& t) {
    t.field("Selector", &PlentPlusVegetables::Selector)
        .field("loadInfoAboutBedGreenhouse", &PlentPlusVegetables::loadInfoAboutBedGreenhouse)
        .field("Blure", &PlentPlusVegetables::Blure)
        .field("_plantGardenManager", &PlentPlusVegetables::_plantGardenManager);
}

void PlentPlusVegetables::awake() {
    // Has to be read before the first slide moves the panel, since closing returns it here.
    if (Selector) start_ = ui_place::Position(Selector.get());
}

// Over 2/3 s, linearly, then placed exactly.
engine::Routine PlentPlusVegetables::slide(glm::vec3 from, glm::vec3 to) {
    for (double t = 0;;) {
        // At 60 frames a second each frame adds 0.025, so the slide takes about 40 frames.
        t += world().time().deltaTime * 1.5;
        if (t >= 1.0 || !Selector) break;
        ui_place::SetPosition(Selector.get(), from + (to - from) * static_cast<float>(t));
        co_await engine::nextFrame();
    }
    if (Selector) ui_place::SetPosition(Selector.get(), to);
}

void PlentPlusVegetables::SelectorOpen(LoadInfoAboutBedGreenhouse* bed) {
    // A second request while open is dropped, so the panel keeps serving the first bed.
    if (open_) return;
    open_ = true;
    loadInfoAboutBedGreenhouse.reset(bed);
    if (_plantGardenManager) _plantGardenManager->DisableButtons();
    SceneSwitcher::ShowUiButtons(false);
    if (Blure) Blure->setActive(true);
    VolumeValue::PlaySFX("open_paper");
    stopAllRoutines();
    // Starting from the current position lets a panel caught halfway through closing turn back
    // without a jump.
    startRoutine(slide(Selector ? ui_place::Position(Selector.get()) : start_, glm::vec3(0.f)));
}

void PlentPlusVegetables::CLOSESESE() {
    if (!open_) return;
    open_ = false;
    if (_plantGardenManager) _plantGardenManager->EnableButtons();
    SceneSwitcher::ShowUiButtons(true);
    if (Blure) Blure->setActive(false);
    VolumeValue::PlaySFX("close_paper");
    stopAllRoutines();
    startRoutine(slide(Selector ? ui_place::Position(Selector.get()) : glm::vec3(0.f), start_));
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PlentPlusVegetables, "PlentPlusVegetables")
ENGINE_OPERATION(tavelle::PlentPlusVegetables, "CLOSESESE", &tavelle::PlentPlusVegetables::CLOSESESE)
