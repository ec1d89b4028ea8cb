/*
 * Runs alpha fades as routines of an owning component and remembers the latest routine for each
 * renderer, so that two fades never pull on one renderer at once.
 */
#include "stations/boiler/slice_fades.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {

namespace {

engine::Routine fadeRoutine(engine::Component& owner, engine::Ref<engine::SpriteRenderer> r, float alpha,
                            double seconds, std::function<void()> done) {
    for (double t = 0;;) {
        // A renderer that has gone ends the fade without calling done.
        if (!r) co_return;
        // A duration of zero or less sets the target alpha at once.
        t = seconds > 0 ? std::min(1.0, t + owner.world().time().deltaTime / seconds) : 1.0;
        if (t >= 1.0) break;
        const float k = MathAnimFunction::EasingInverseSquare(static_cast<float>(t));
        // Each frame closes a share of the gap still left: from 1 toward 0 with k = 0.25, alpha
        // goes to 0.75, then 0.5625.
        r->color.a += (alpha - r->color.a) * k;
        co_await engine::nextFrame();
    }
    r->color.a = alpha;
    if (done) done();
}

}  // namespace

void SliceFades::fade(engine::SpriteRenderer* r, float alpha, double seconds, std::function<void()> done) {
    if (!r) return;
    auto it = running_.find(r);
    if (it != running_.end()) owner_.stopRoutine(it->second);
    const engine::RoutineId id = owner_.startRoutine(
        fadeRoutine(owner_, engine::Ref<engine::SpriteRenderer>(r), alpha, seconds, std::move(done)));
    running_[r] = id;
}

void SliceFades::stopAll() {
    for (auto& [r, id] : running_) owner_.stopRoutine(id);
    running_.clear();
}

}  // namespace tavelle
