/*
 * Keeps one power value that presses raise and a slow timer lowers, while a faster timer copies it
 * to the flame's alpha, the gauge pointer and the fire sound. Both timers run only while the
 * component is enabled, and they first start in start(), after the pointer's rest position has
 * been read.
 */
#include "cauldron/cauldron_fire.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "shell/volume_value.h"
#include "stations/shell_third_button.h"

namespace tavelle {

namespace {
constexpr float kDark = 0.03f;
constexpr double kDecaySeconds = 1.5;
constexpr float kDecay = 0.01f;
}  // namespace

void CauldronFire::start() {
    startXPos = Scale ? Scale->transform().localPosition().x : 0.f;
    started_ = true;
    startTimers();
}

// On the first enable started_ is still false, so the timers wait for start(); a later enable
// restarts them here, without reading startXPos again from a pointer that has moved.
void CauldronFire::onEnable() {
    ShowThirdShellButton(false);
    if (started_) startTimers();
}

void CauldronFire::startTimers() {
    // Cancelling first keeps a second call from leaving two sets of timers running.
    cancelInvoke();
    invokeRepeating("Repeat", 0.01, speed > 0.f ? speed : 0.1, [this] { Repeat(); });
    invokeRepeating("DownPower", 0.01, kDecaySeconds, [this] { DownPower(); });
}

void CauldronFire::onDisable() {
    cancelInvoke();
    VolumeValue::PlaySFXLoopTime("fire_loop", 0.01f);
    // Lets the first bright tick after the next enable ask for the loop again.
    loopAudio = true;
    ShowThirdShellButton(true);
}

void CauldronFire::onPointerDown(const engine::PointerEvent&) { Press(); }

void CauldronFire::Press() {
    if (!spriteRenderer || spriteRenderer->color.a < kDark) VolumeValue::PlaySFX("ignite_fire");
    if (firePower >= limit) return;
    if (firePower < 0.4f * limit) firePower += 0.05f;
    else if (firePower < 0.65f * limit) firePower += 0.03f;
    else firePower += 0.02f;
}

void CauldronFire::DownPower() {
    if (firePower >= 0.f) firePower -= kDecay;
}

void CauldronFire::Repeat() {
    // This is the alpha set by the previous tick, so sound and hint follow a press one tick late.
    const float alpha = spriteRenderer ? spriteRenderer->color.a : firePower;
    if (alpha > kDark && loopAudio) {
        if (Push) Push->setActive(false);
        VolumeValue::PlaySFXLoopTime("fire_loop", 3600.f);
        loopAudio = false;
    } else if (alpha < kDark && !loopAudio) {
        VolumeValue::PlaySFXLoopTime("fire_loop", 0.01f);
        loopAudio = true;
    }
    if (Scale) {
        glm::vec3 p = Scale->transform().localPosition();
        // With startXPos -2 and power 0.25 the pointer stands at -2 + 0.5 = -1.5.
        p.x = startXPos - startXPos * firePower;
        Scale->transform().setLocalPosition(p);
    }
    if (!spriteRenderer) return;
    spriteRenderer->color.a = firePower;
    if (slids.empty()) return;
    if (count < 0 || count >= static_cast<int>(slids.size())) count = 0;
    spriteRenderer->sprite = slids[static_cast<size_t>(count)];
    if (slids.size() == 1) return;
    count += slidsSw ? 1 : -1;
    // With three frames the order is 0, 1, 2, 1, 0: the direction turns as count reaches an end,
    // and flipX changes with it.
    if (count == 0 || count == static_cast<int>(slids.size()) - 1) {
        slidsSw = !slidsSw;
        spriteRenderer->flipX = slidsSw;
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CauldronFire, "CauldronFire")
ENGINE_OPERATION(tavelle::CauldronFire, "Press", &tavelle::CauldronFire::Press)
