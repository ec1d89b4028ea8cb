/*
 * Moves the drawer in two stages controlled by class-wide flags. Setting preOp makes the next
 * update() start the peek; canOpen, which this code only ever clears, must be set elsewhere before
 * Pull() does more than show a hint. A successful Pull() sets done_, which shuts out later peeks
 * and pulls, and its slide opens the success panel at the end.
 */
#include "stations/open_corb_in_coffee_grinder.h"

#include "core/class_reset.h"
#include "core/pool_objects.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "shell/alert_tablo.h"
#include "shell/volume_value.h"
#include "stations/open_succeed_mini_game_panel.h"
#include "stations/shell_third_button.h"

namespace tavelle {

void OpenCorbInCoffeeGrinder::describe(engine::TypeBuilder<OpenCorbInCoffeeGrinder>& t) {
    t.field("panel", &OpenCorbInCoffeeGrinder::panel)
        .field("slider", &OpenCorbInCoffeeGrinder::slider)
        .field("colliders", &OpenCorbInCoffeeGrinder::colliders);
}

void OpenCorbInCoffeeGrinder::ResetStatics() {
    canOpen = false;
    preOp = false;
}

// Each grinder starts locked, even if canOpen was left true earlier.
void OpenCorbInCoffeeGrinder::start() { canOpen = false; }

// The third shell button is hidden for as long as this component is enabled.
void OpenCorbInCoffeeGrinder::onEnable() { ShowThirdShellButton(false); }
void OpenCorbInCoffeeGrinder::onDisable() { ShowThirdShellButton(true); }

void OpenCorbInCoffeeGrinder::update() {
    if (!preOp) return;
    // Cleared before acting, so one request gives one peek.
    preOp = false;
    PreOpen();
}

void OpenCorbInCoffeeGrinder::PreOpen() {
    if (done_) return;
    stopAllRoutines();
    startRoutine(move(kPeekY, false));
}

void OpenCorbInCoffeeGrinder::Pull() {
    if (done_) return;
    if (!canOpen) {
        // The drawer is still empty: say what to do instead of doing nothing.
        VolumeValue::PlaySFX("cloud");
        if (PoolObjects::alertTablo) PoolObjects::alertTablo->Show("GrinderKeepTurning");
        return;
    }
    // Set before the slide, not after it: a second tap or a late peek would otherwise stop the
    // routine that still has to open the panel.
    done_ = true;
    if (slider) slider->interactable = false;
    VolumeValue::PlaySFX("big_click");
    stopAllRoutines();
    startRoutine(move(kOutY, true));
}

engine::Routine OpenCorbInCoffeeGrinder::move(float y, bool credit) {
    const glm::vec3 target(0.f, y, transform().localPosition().z);
    for (double t = 0;;) {
        t = std::min(1.0, t + world().time().deltaTime);
        const glm::vec3 p = transform().localPosition();
        // Each step covers the share t of the distance still left, so the motion is not linear.
        // With 0.25 s frames the remaining gap goes 0.75, 0.375, 0.094, 0 of the whole. x is drawn
        // to 0 as well.
        transform().setLocalPosition(p + (target - p) * static_cast<float>(t));
        if (t >= 1.0) break;
        co_await engine::nextFrame();
    }
    transform().setLocalPosition(target);
    // A peek ends here; only the pull goes on to open the panel and switch off the colliders.
    if (!credit) co_return;
    if (panel) panel->OpenPanel();
    for (auto& c : colliders)
        if (c) c->setEnabled(false);
}

}  // namespace tavelle

TAVELLE_CLASS_RESET(OpenCorbInCoffeeGrinder, &tavelle::OpenCorbInCoffeeGrinder::ResetStatics)
ENGINE_COMPONENT(tavelle::OpenCorbInCoffeeGrinder, "OpenCorbInCoffeeGrinder")
ENGINE_OPERATION(tavelle::OpenCorbInCoffeeGrinder, "PreOpen", &tavelle::OpenCorbInCoffeeGrinder::PreOpen)
ENGINE_OPERATION(tavelle::OpenCorbInCoffeeGrinder, "Pull", &tavelle::OpenCorbInCoffeeGrinder::Pull)
