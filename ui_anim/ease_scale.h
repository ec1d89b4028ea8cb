#pragma once
// Scales an object uniformly from `from` to `to` over one second along the
// quadratic ease-in-out, then sets `to` exactly; await it from a routine.
// A target that goes away ends the routine. The target is taken by
// reference (a member or a local of the awaiting routine, which outlives
// this one), so the co_await holds no temporary of class type.
#include <algorithm>
#include <vector>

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

// Scales several objects uniformly from their present scales to `to` over one
// second along the same ease, a frame first, then sets `to` exactly. Missing
// targets are skipped. The list is taken by reference, like the target above.
inline engine::Routine EaseScalesTo(const engine::World& world,
                                    const std::vector<engine::Ref<engine::GameObject>>& targets, float to) {
    std::vector<float> from;
    for (auto& t : targets) from.push_back(t ? t->transform().localScale().x : 1.f);
    for (double t = 0; t < 1.0;) {
        co_await engine::nextFrame();
        t += world.time().deltaTime;
        const float k = MathAnimFunction::EasingInverseSquare(static_cast<float>(std::min(t, 1.0)));
        for (size_t i = 0; i < targets.size(); ++i)
            if (targets[i]) {
                const float s = from[i] + (to - from[i]) * k;
                targets[i]->transform().setLocalScale({s, s, s});
            }
    }
    for (auto& t : targets)
        if (t) t->transform().setLocalScale({to, to, to});
}

}  // namespace tavelle
