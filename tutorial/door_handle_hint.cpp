/*
 * Swings an object's z angle out and back around the angle it had in awake(). Each update() first
 * adds to the delay, then to the jiggle's own time, and sets the angle AngleAt() gives until
 * Length() is reached. onEnable() starts the delay anew unless a jiggle is running.
 */
#include "tutorial/door_handle_hint.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace tavelle {
namespace {

constexpr double kDelay = 1.5;  // seconds after it is shown

}  // namespace

double DoorHandleHint::Length() const {
    if (rotationSpeed <= 0.f || rotationCount <= 0) return 0.0;
    // With the default values, 2 * 15 / 360 * 2 is 1/6 s. A negative angle still gives a positive
    // length.
    return 2.0 * std::fabs(rotationAngle) / rotationSpeed * rotationCount;
}

float DoorHandleHint::AngleAt(double seconds) const {
    const double length = Length();
    if (length <= 0.0 || seconds <= 0.0 || seconds >= length) return 0.f;
    const double swing = length / rotationCount;  // out and back
    const double t = std::fmod(seconds, swing) / swing;
    // Rises to the full angle at t 0.5 and falls again: 15 degrees gives 7.5 at both 0.25 and
    // 0.75.
    return static_cast<float>(rotationAngle * (t < 0.5 ? 2 * t : 2 - 2 * t));
}

void DoorHandleHint::awake() { rest_ = gameObject()->transform().localEulerAngles().z; }

void DoorHandleHint::onEnable() {
    if (running_) return;  // the jiggle under way goes on
    waited_ = 0.0;
}

void DoorHandleHint::update() {
    const double dt = world().time().deltaTime;
    if (!running_) {
        // After a jiggle waited_ stays at or above the delay, so nothing moves until onEnable()
        // clears it.
        if (waited_ >= kDelay) return;
        waited_ += dt;
        if (waited_ < kDelay) return;
        running_ = true;
        elapsed_ = 0.0;
    } else {
        elapsed_ += dt;
    }
    glm::vec3 e = gameObject()->transform().localEulerAngles();
    e.z = rest_ + AngleAt(elapsed_);
    gameObject()->transform().setLocalEulerAngles(e);
    // AngleAt() gives 0 from this moment on, so the last angle set above is the rest angle.
    if (elapsed_ >= Length()) running_ = false;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::DoorHandleHint, "DoorHandleHint")
