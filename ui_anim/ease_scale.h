#pragma once
// Scales an object uniformly from `from` to `to` over one second along the
// quadratic ease-in-out, then sets `to` exactly; await it from a routine.
// A target that goes away ends the routine. The target is taken by
// reference (a member or a local of the awaiting routine, which outlives
// this one), so the co_await holds no temporary of class type.
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "engine/time/routine.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {

inline engine::Routine EaseScale(const engine::World& world, const engine::Ref<engine::GameObject>& target,
                                 float from, float to) {
    for (double t = 0;;) {
        t += world.time().deltaTime;
        if (t >= 1.0) break;
        if (!target) co_return;
        const float s = from + (to - from) * MathAnimFunction::EasingInverseSquare(static_cast<float>(t));
        target->transform().setLocalScale({s, s, s});
        co_await engine::nextFrame();
    }
    if (target) target->transform().setLocalScale({to, to, to});
}

}  // namespace tavelle
