/*
 * Turns taps on a circle into catches. A tap sets isCollided and starts the window routine; while
 * the flag is up, update compares the spawner's falling vegetables with the circle and offers
 * those in reach to TryCatch. A catch closes the window early and calls the listener, otherwise
 * the routine closes it. The flag, windowRunning_ and the routine id have to be cleared together.
 */
#include "minigames/bake/circle_zone.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/time/scheduler.h"
#include "minigames/bake/vegetables.h"
#include "minigames/bake/vegetables_spawner.h"
#include "shell/volume_value.h"

namespace tavelle {

namespace {
constexpr float kOpenScale = 1.12f;
}  // namespace

void CircleZone::OnButtonClick() {
    VolumeValue::PlaySFX("little_click");
    isCollided = true;
    // Taps at 0 s and 0.8 s share one routine, so the window still closes at 1 s.
    if (!windowRunning_) {
        windowRunning_ = true;
        window_ = startRoutine(window());
    }
}

void CircleZone::onPointerClick(const engine::PointerEvent&) { OnButtonClick(); }

engine::Routine CircleZone::window() {
    co_await engine::waitSeconds(kWindowSeconds);
    windowRunning_ = false;
    window_ = 0;
    isCollided = false;
}

bool CircleZone::TryCatch(Vegetables& v) {
    if (!isCollided || v.kind() != static_cast<VegetablesType>(type)) return false;
    // Left running, the old routine would cut a later window short: after a catch at 0.3 s and a
    // new tap at 0.5 s it would close that window at 1 s, not 1.5 s.
    if (window_) stopRoutine(window_);
    window_ = 0;
    windowRunning_ = false;
    isCollided = false;
    VolumeValue::PlaySFX("task_completed");
    v.gameObject()->setActive(false);
    // The listener unsubscribes while it runs: call a copy.
    if (auto listener = OnDisableSpawnPoint) listener(*this);
    return true;
}

void CircleZone::update() {
    const float swell = isCollided ? kOpenScale : 1.f;
    gameObject()->transform().setLocalScale({swell, swell, 1.f});
    if (!isCollided || !spawner) return;
    const glm::vec3 c = gameObject()->transform().position();
    for (Vegetables* v : spawner->falling()) {
        const glm::vec3 p = v->gameObject()->transform().position();
        // Depth is ignored. With radius 0.9, an offset of (0.5, 0.7) is about 0.86 away and
        // counts; (0.7, 0.7) is about 0.99 away and does not.
        if (std::hypot(p.x - c.x, p.y - c.y) > radius) continue;
        if (TryCatch(*v)) return;
    }
}

bool CircleZone::HasVegetableInReach() const {
    if (!spawner || !gameObject()->activeInHierarchy()) return false;
    const glm::vec3 c = gameObject()->transform().position();
    for (Vegetables* v : spawner->falling()) {
        if (v->kind() != static_cast<VegetablesType>(type)) continue;
        const glm::vec3 p = v->gameObject()->transform().position();
        if (p.y >= c.y && std::hypot(p.x - c.x, p.y - c.y) <= radius) return true;
    }
    return false;
}

void CircleZone::onDisable() {
    // Routines stop with the object: the window closes with them.
    window_ = 0;
    // If this stayed true, a circle switched on again would never start another window.
    windowRunning_ = false;
    isCollided = false;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CircleZone, "CircleZone")
