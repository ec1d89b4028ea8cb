/*
 * Turns a press and its drags in window pixels into a stick vector of length at most 1 with y up,
 * and moves a background and a handle to match. press() sets the centre, dragTo() does the
 * arithmetic and release() zeroes the result. The handle follows stick_, while output_ also
 * applies the dead zone.
 */
#include "engine/joystick/joystick.h"

#include <cmath>

#include "engine/scene/game_object.h"

ENGINE_COMPONENT(engine::Joystick, "Joystick")

namespace engine {

void Joystick::rememberRest() {
    // Runs once, whichever call comes first, because after placeVisuals() the local positions may
    // no longer be the rest positions.
    if (restKnown_) return;
    restKnown_ = true;
    if (GameObject* bg = background.get()) backgroundRest_ = bg->transform().localPosition();
    if (GameObject* h = handle.get()) handleRest_ = h->transform().localPosition();
    center_ = fixedCenter;
}

void Joystick::start() {
    rememberRest();
    if (mode != JoystickMode::Fixed && hideWhenReleased) hide();
    placeVisuals();
}

glm::vec3 Joystick::toLocal(const glm::vec2& offset) const {
    // Screen y grows downwards, local y upwards.
    return glm::vec3(offset.x * unitsPerPixel, -offset.y * unitsPerPixel, 0.f);
}

void Joystick::moveCenterTo(const glm::vec2& screen) {
    rememberRest();
    if (mode == JoystickMode::Fixed) return;
    center_ = screen;
    placeVisuals();
}

void Joystick::press(const glm::vec2& screen) {
    rememberRest();
    held_ = true;
    center_ = mode == JoystickMode::Fixed ? fixedCenter : screen;
    if (mode != JoystickMode::Fixed) show();
    dragTo(screen);
}

void Joystick::dragTo(const glm::vec2& screen) {
    if (!held_) return;
    const float r = radius > 0.f ? radius : 1.f;
    glm::vec2 delta = screen - center_;
    float m = glm::length(delta) / r;
    // With radius 100 and moveThreshold 1, a finger 150 px to the right gives m = 1.5, so the
    // centre moves 50 px and m becomes 1.
    if (mode == JoystickMode::Dynamic && m > moveThreshold && m > 0.f) {
        // The centre follows the finger so it stays moveThreshold radii away.
        center_ += delta / glm::length(delta) * ((m - moveThreshold) * r);
        delta = screen - center_;
        m = glm::length(delta) / r;
    }
    glm::vec2 stick(delta.x / r, -delta.y / r);
    // Past the rim only the direction counts.
    if (m > 1.f) stick /= m;
    stick_ = stick;
    output_ = glm::length(stick) < deadZone ? glm::vec2(0.f) : stick;
    placeVisuals();
}

void Joystick::release() {
    held_ = false;
    stick_ = output_ = glm::vec2(0.f);
    // Back to fixedCenter, which makes the background's offset zero, so it returns to its rest
    // position.
    center_ = fixedCenter;
    if (mode != JoystickMode::Fixed && hideWhenReleased) hide();
    placeVisuals();
}

void Joystick::placeVisuals() {
    if (GameObject* bg = background.get())
        bg->transform().setLocalPosition(backgroundRest_ + toLocal(center_ - fixedCenter));
    if (GameObject* h = handle.get()) {
        const glm::vec2 px = stick_ * (radius * handleRange);  // y already up
        h->transform().setLocalPosition(handleRest_ + glm::vec3(px * unitsPerPixel, 0.f));
    }
}

void Joystick::show() {
    if (GameObject* bg = background.get()) bg->setActive(true);
}

void Joystick::hide() {
    if (GameObject* bg = background.get()) bg->setActive(false);
}

bool Joystick::visible() const {
    GameObject* bg = background.get();
    return bg && bg->activeSelf();
}

}  // namespace engine
