/*
 * Keeps two shared flags that CameraFollow also uses: a press or entry lowers check unless a drag
 * has lowered backCheck, and a release raises check again.
 */
#include "shell/ignor_collaider_on_button.h"

#include "core/class_reset.h"
#include "engine/scene/operations.h"

namespace tavelle {

void IgnorCollaiderOnButton::onPointerDown(const engine::PointerEvent&) {
    if (backCheck) check = false;
}

void IgnorCollaiderOnButton::onPointerEnter(const engine::PointerEvent&) {
    if (backCheck) check = false;
}

void IgnorCollaiderOnButton::onPointerUp(const engine::PointerEvent&) { check = true; }

void IgnorCollaiderOnButton::SetCheck(bool ch) {
    check = ch;
    // The delayed write raises check again even if a press lowered it within those 0.025 s.
    if (ch) invoke("SetCheck", 0.025, [] { check = true; });
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::IgnorCollaiderOnButton, "IgnorCollaiderOnButton")
ENGINE_OPERATION(tavelle::IgnorCollaiderOnButton, "SetCheck", &tavelle::IgnorCollaiderOnButton::SetCheck)

TAVELLE_CLASS_RESET(tavelle::IgnorCollaiderOnButton, &tavelle::IgnorCollaiderOnButton::ResetStatics)
