/*
 * Swings an object's scale for as long as it is updated. The scale is worked out afresh from the
 * one stored in awake, so nothing adds up over time, and onEnable starts the swing again.
 */
#include "tutorial/push_finger.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {

glm::vec3 PushFinger::ScaleAt(glm::vec3 start, double seconds) {
    // Two seconds a round: up in the first, down in the second.
    const double phase = std::fmod(seconds, 2.0);
    // A triangle wave: 0.5 s and 1.5 s both give 0.5.
    const float x = static_cast<float>(phase < 1.0 ? phase : 2.0 - phase);
    const float k = MathAnimFunction::EasingInverseSquare(x);
    return start + glm::vec3(-0.1f + 0.2f * k);
}

void PushFinger::awake() { start_ = gameObject()->transform().localScale(); }

void PushFinger::onEnable() { elapsed_ = 0.0; }

void PushFinger::update() {
    elapsed_ += world().time().deltaTime;
    gameObject()->transform().setLocalScale(ScaleAt(start_, elapsed_));
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PushFinger, "PushFinger")
