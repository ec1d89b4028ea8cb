/*
 * Advances two endless back-and-forth motions from the frame time. Each keeps a progress value
 * clamped to 1 and a direction flag, and flips the flag and restarts when the progress is full.
 */
#include "story/home/house_motions.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {

void TavellePositionChanger::update() {
    if (!tavelle) return;
    const float dt = world().time().deltaTime;
    progress_ = std::min(1.f, progress_ + dt / kPhaseSeconds);
    glm::vec3 p = tavelle->transform().localPosition();
    const float target = up_ ? kHigh : kLow;
    // Progress is the share of the remaining distance covered this frame: 0.01 moves 1% of the
    // way, and 1 lands on the target just before the flip.
    p.y += (target - p.y) * progress_;
    tavelle->transform().setLocalPosition(p);
    if (progress_ >= 1.f) {
        up_ = !up_;
        progress_ = 0.f;
    }
}

// Restarts the pulse from res0, as the object may have been hidden halfway; the rotation carries
// on.
void SpinBack::onEnable() {
    s = true;
    t_ = 0.f;
    gameObject()->transform().setLocalScale(res0);
}

void SpinBack::update() {
    const float dt = world().time().deltaTime;
    auto& tr = gameObject()->transform();
    glm::vec3 rot = tr.localEulerAngles();
    rot.z += kDegreesPerSecond * static_cast<float>(r) * dt;
    tr.setLocalEulerAngles(rot);
    t_ = std::min(1.f, t_ + dt / kPulseSeconds);
    const float k = MathAnimFunction::EasingInverseSquare(t_);
    tr.setLocalScale(s ? res0 + (res1 - res0) * k : res1 + (res0 - res1) * k);
    if (t_ >= 1.f) {
        s = !s;
        t_ = 0.f;
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::TavellePositionChanger, "TavellePositionChanger")
ENGINE_COMPONENT(tavelle::SpinBack, "SpinBack")
