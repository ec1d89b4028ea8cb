/*
 * Tells a tap from a hold on the throw area. A press starts a routine that waits kHoldSeconds;
 * lifting the finger before it ends throws a box, otherwise the routine brings up the stick at the
 * last pointer position. A non-zero pending_ marks a press that is still undecided.
 */
#include "minigames/flight/variable_joystick.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"
#include "minigames/flight/character_controller.h"

namespace tavelle {

void VariableJoystick::describe(engine::TypeBuilder<VariableJoystick>& t) {
    t.field("joystickType", &VariableJoystick::joystickType)
        .field("moveThreshold", &VariableJoystick::moveThreshold)
        .field("stick", &VariableJoystick::stick)
        .field("characterController", &VariableJoystick::characterController);
}

void VariableJoystick::start() {
    if (!characterController) {
        auto found = world().findComponents<CharacterController>();
        if (!found.empty()) characterController = found.front();
    }
    if (engine::Joystick* s = stick.get()) {
        // A type outside 0 to 2 falls back to 1, so a scene value of 5 gives the floating mode.
        s->mode = static_cast<engine::JoystickMode>(joystickType < 0 || joystickType > 2 ? 1 : joystickType);
        s->moveThreshold = moveThreshold;
        if (s->mode != engine::JoystickMode::Fixed) s->hide();
    }
}

void VariableJoystick::onPointerDown(const engine::PointerEvent& e) {
    pointer_ = e.screen;
    // A new press restarts the wait, so two hold routines never compete for one finger.
    if (pending_) stopRoutine(pending_);
    pending_ = startRoutine(hold());
}

engine::Routine VariableJoystick::hold() {
    co_await engine::waitSeconds(kHoldSeconds);
    // Cleared first, so the lift that ends this hold is not taken for a tap.
    pending_ = 0;
    // Held: the stick comes up under the finger and follows it.
    if (engine::Joystick* s = stick.get()) s->press(pointer_);
}

void VariableJoystick::onDrag(const engine::PointerEvent& e) {
    // Kept up to date while the press is undecided, because hold() reads it later.
    pointer_ = e.screen;
    if (engine::Joystick* s = stick.get(); s && s->held()) s->dragTo(e.screen);
}

void VariableJoystick::onPointerUp(const engine::PointerEvent&) {
    if (pending_) {
        stopRoutine(pending_);
        pending_ = 0;
        if (characterController) characterController->ThrowBox();
    }
    if (engine::Joystick* s = stick.get(); s && s->held()) s->release();
}

void VariableJoystick::onDisable() {
    pending_ = 0;
    if (engine::Joystick* s = stick.get(); s && s->held()) s->release();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::VariableJoystick, "VariableJoystick")
