/*
 * Throws a tapped cone along a curve and leaves it in the bin. The click checks the curve, locks
 * the cone against further taps and starts the routine that moves it frame by frame.
 */
#include "garden/trees/cones_logic.h"

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "shell/volume_value.h"

namespace tavelle {
namespace {

// Two parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875, so the motion is slow at
// both ends.
float easeInOut(float x) { return x < 0.5f ? 2.f * x * x : 1.f - 2.f * (1.f - x) * (1.f - x); }

// A cubic Bezier curve: it starts at p0 and ends at p3, while p1 and p2 only pull it towards them.
glm::vec3 bezier(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    t = std::clamp(t, 0.f, 1.f);
    const float u = 1.f - t;
    return u * u * u * p0 + 3.f * u * u * t * p1 + 3.f * u * t * t * p2 + t * t * t * p3;
}

}  // namespace

void ConesLogic::describe(engine::TypeBuilder<ConesLogic>& t) {
    t.field("trashBin", &ConesLogic::trashBin)
        .field("P0", &ConesLogic::P0)
        .field("P1", &ConesLogic::P1)
        .field("P2", &ConesLogic::P2)
        .field("P3", &ConesLogic::P3);
}

void ConesLogic::onPointerClick(const engine::PointerEvent&) {
    // The points are checked before thrown_ is set, so a cone with an incomplete curve is not used
    // up by the tap.
    if (thrown_ || !P0 || !P1 || !P2 || !P3) return;
    thrown_ = true;
    // Thrown once: it takes no more taps on its way or in the box.
    for (auto* c : gameObject()->getComponents<engine::Collider2D>()) c->setEnabled(false);
    P0->transform().setPosition(gameObject()->transform().position());
    VolumeValue::PlaySFX("little_click");
    startRoutine(throwAway());
}

engine::Routine ConesLogic::throwAway() {
    for (float t = 0.f; t < 1.f;) {
        t += static_cast<float>(world().time().deltaTime);
        if (!P0 || !P1 || !P2 || !P3) break;
        // The last frame usually carries t past 1; the limit makes that step land on P3.
        gameObject()->transform().setPosition(bezier(P0->transform().position(), P1->transform().position(),
                                                     P2->transform().position(), P3->transform().position(),
                                                     easeInOut(std::min(t, 1.f))));
        co_await engine::nextFrame();
    }
    // Also reached when a curve point disappears in flight, so the cone still ends up in the bin.
    if (trashBin) gameObject()->transform().setPosition(trashBin->transform().position());
    VolumeValue::PlaySFX("cone_drop_1");
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::ConesLogic, "ConesLogic")
