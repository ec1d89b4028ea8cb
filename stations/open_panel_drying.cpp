/*
 * Toggles the painting panel between its resting place and the world centre. OpenOrClose() checks
 * the class-wide panelOpen of the ingredient sheets, flips istOpen, switches the rack's colliders
 * and starts slide(), which moves panel and arrow together. The handle takes no touches from the
 * tap until slide() gives them back at its end.
 */
#include "stations/open_panel_drying.h"

#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "shell/alert_tablo.h"
#include "shell/volume_value.h"
#include "stations/open_selector_in_mini_games.h"
#include "stations/paint.h"

namespace tavelle {

void OpenPanelDrying::describe(engine::TypeBuilder<OpenPanelDrying>& t) {
    t.field("quad", &OpenPanelDrying::quad)
        .field("arrow", &OpenPanelDrying::arrow)
        .field("paint", &OpenPanelDrying::paint)
        .field("button", &OpenPanelDrying::button)
        .field("boxCollider2D", &OpenPanelDrying::boxCollider2D)
        .field("istOpen", &OpenPanelDrying::istOpen)
        .field("collider2Ds", &OpenPanelDrying::collider2Ds);
}

void OpenPanelDrying::awake() {
    // World position, as slide() also works in world space; closing returns the panel here.
    if (quad) startPos = quad->transform().position();
}

bool OpenPanelDrying::AllSlotsEmpty() {
    // The slots live in the preferences as "Pluse1" to "Pluse5". A key never written reads as
    // "Null" and so counts as empty.
    for (int n = 1; n <= 5; ++n)
        if (Game::prefs().getString("Pluse" + std::to_string(n), "Null") != "Null") return false;
    return true;
}

void OpenPanelDrying::Refuse(const std::string& key) {
    VolumeValue::PlaySFX("cloud");
    if (PoolObjects::alertTablo) PoolObjects::alertTablo->Show(key);
}

void OpenPanelDrying::handleTakesTouches(bool on) {
    if (button) button->raycastTarget = on;
    if (boxCollider2D) boxCollider2D->setEnabled(on);
}

void OpenPanelDrying::OpenOrClose() {
    // The panel stays put while a slot's ingredient sheet is open.
    if (OpenSelectorInMiniGames::panelOpen) {
        Refuse("DryingCloseSheetFirst");
        return;
    }
    VolumeValue::PlaySFX("big_click");
    // Keeps a second tap from reversing the panel mid-way; slide() must run to its end for the
    // handle to work again.
    handleTakesTouches(false);
    stopAllRoutines();
    if (!istOpen) {
        // Painting dries only what hangs on the hooks; say so when they are all empty.
        if (AllSlotsEmpty()) Refuse("DryingRackEmpty");
        istOpen = true;
        for (auto& c : collider2Ds)
            if (c) c->setEnabled(false);
        // Only x and y go to the centre; the panel keeps its depth.
        const float z = quad ? quad->transform().position().z : 0.f;
        startRoutine(slide({0.f, 0.f, z}, -180.f, false));
    } else {
        istOpen = false;
        // The rack's targets return as the slide-out begins, not when it ends.
        for (auto& c : collider2Ds)
            if (c) c->setEnabled(true);
        startRoutine(slide(startPos, 0.f, true));
    }
}

engine::Routine OpenPanelDrying::slide(glm::vec3 target, float arrowZ, bool reloadAtEnd) {
    moving_ = true;
    for (double t = 0;;) {
        t = std::min(1.0, t + world().time().deltaTime);
        const float f = static_cast<float>(t);
        if (quad) {
            const glm::vec3 p = quad->transform().position();
            // Moves by the share f of the distance still left: with 0.5 s frames the first step
            // covers half the way and the second the rest. The arrow's angle below is blended the
            // same way.
            quad->transform().setPosition(p + (target - p) * f);
        }
        if (arrow) {
            glm::vec3 e = arrow->transform().localEulerAngles();
            e.z += (arrowZ - e.z) * f;
            arrow->transform().setLocalEulerAngles(e);
        }
        if (t >= 1.0) break;
        co_await engine::nextFrame();
    }
    // Writes the exact end values, so no rounding from the blending builds up over repeated
    // toggles.
    if (quad) quad->transform().setPosition(target);
    if (arrow) {
        glm::vec3 e = arrow->transform().localEulerAngles();
        arrow->transform().setLocalEulerAngles({e.x, e.y, arrowZ});
    }
    handleTakesTouches(true);
    moving_ = false;
    // Passed as true by the closing slide alone, so opening leaves the canvas as it is.
    if (reloadAtEnd && paint) paint->ReloadArt();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::OpenPanelDrying, "OpenPanelDrying")
ENGINE_OPERATION(tavelle::OpenPanelDrying, "OpenOrClose", &tavelle::OpenPanelDrying::OpenOrClose)
