/*
 * Turns pointer events and key states into steering values and a one-shot throw signal. The values
 * are static, so readers need no button object, and the class reset clears them.
 */
#include "minigames/flight/fly_buttons.h"

#include <SDL.h>

#include "core/class_reset.h"
#include "engine/scene/game_object.h"

namespace tavelle {

void FlyButtons::set(float v) {
    const std::string& name = gameObject()->name();
    // The object's name picks the static to write; under another name a press changes nothing.
    if (name == "UpButton") valueUp = v > 0.f ? 1.f : 0.f;
    else if (name == "DownButton") valueDown = v > 0.f ? -1.f : 0.f;
}

void FlyButtons::onPointerDown(const engine::PointerEvent&) { set(1.f); }
void FlyButtons::onPointerUp(const engine::PointerEvent&) { set(0.f); }
void FlyButtons::onDisable() { set(0.f); }

float FlyButtons::KeyboardSteering() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    if (!keys) return 0.f;
    float v = 0.f;
    if (keys[SDL_SCANCODE_UP] || keys[SDL_SCANCODE_W]) v += 1.f;
    if (keys[SDL_SCANCODE_DOWN] || keys[SDL_SCANCODE_S]) v -= 1.f;
    return v;
}

bool FlyButtons::KeyboardThrow() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const bool down = keys && (keys[SDL_SCANCODE_SPACE] || keys[SDL_SCANCODE_RETURN]);
    const bool pressed = down && !throwKeyHeld_;
    // Storing the state makes a held key count once: the first call returns true, later ones false
    // until a call has seen the key up.
    throwKeyHeld_ = down;
    return pressed;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::FlyButtons, "FlyButtons")

namespace {
void resetFlyButtons() { tavelle::FlyButtons::ResetStatics(); }
}  // namespace
TAVELLE_CLASS_RESET(tavelle::FlyButtons, &resetFlyButtons)
