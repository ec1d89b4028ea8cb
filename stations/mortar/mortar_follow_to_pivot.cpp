/*
 * Turns a held pestle toward a pivot from two places at once: a routine started by the press,
 * which eases frame by frame, and a small turn in each physics step. Both blend from the current
 * angle to TargetAngle the short way round. A press that CanTake refuses starts neither. held_
 * belongs to this object, while inHand and canPlay are shared by the class.
 */
#include "stations/mortar/mortar_follow_to_pivot.h"

#include <algorithm>
#include <cmath>

#include "core/class_reset.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "shell/refused_tap.h"
#include "ui_anim/math_anim_function.h"

namespace tavelle {

void MortarFollowToPivot::describe(engine::TypeBuilder<MortarFollowToPivot>& t) {
    t.field("centerOfMass", &MortarFollowToPivot::centerOfMass)
        .field("point", &MortarFollowToPivot::point)
        .field("pointLeft", &MortarFollowToPivot::pointLeft)
        .field("physics", &MortarFollowToPivot::physics)
        .field("ingridient", &MortarFollowToPivot::ingridient);
}

void MortarFollowToPivot::ResetStatics() {
    inHand = false;
    canPlay = false;
}

// fmod leaves a difference between -360 and 360, so one correction is enough. From 350 to 10 the
// difference is -340, which becomes 20, and k 0.5 gives 360; the result is not wrapped back.
float BlendAngle(float from, float to, float k) {
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return from + d * k;
}

void MortarFollowToPivot::start() {
    if (auto* body = getComponent<engine::Rigidbody2D>()) body->neverSleep = true;
    // Replaces whatever point was loaded with.
    point = pointLeft;
}

// A pivot straight above gives atan2 90 degrees and so -180, which turns the pestle's local down
// side toward it under an unrotated parent. Without a pivot the same straight-up direction is
// used.
float MortarFollowToPivot::TargetAngle() const {
    const glm::vec3 p = transform().position();
    const glm::vec3 to = point ? point->transform().position() : p + glm::vec3(0.f, 1.f, 0.f);
    return std::atan2(to.y - p.y, to.x - p.x) * 57.29578f - 270.f;
}

bool MortarFollowToPivot::CanTake() const { return !ingridient || !ingridient->nameFlower.empty(); }

void MortarFollowToPivot::onPointerDown(const engine::PointerEvent&) {
    held_ = CanTake();
    if (!held_) {
        // Nothing in the bowl yet: the pestle stays and says why.
        RefusedTap::Refuse(gameObject(), "MortarNeedsIngredient");
        return;
    }
    inHand = true;
    canPlay = true;
    physics = true;
    // Stopped first, so a repeated press never leaves two leans running.
    stopRoutine(lean_);
    lean_ = startRoutine(lean());
}

void MortarFollowToPivot::onPointerUp(const engine::PointerEvent&) {
    // The release of a refused press must not clear the shared inHand. canPlay is left as it is.
    if (!held_) return;
    held_ = false;
    inHand = false;
    physics = false;
    stopRoutine(lean_);
    lean_ = 0;
}

void MortarFollowToPivot::onDisable() {
    // A pestle put away mid-hold is let go, so the knock and the lean do not
    // stay half-way.
    if (held_) {
        held_ = false;
        inHand = false;
        physics = false;
    }
}

// Each frame blends from the angle reached so far, not from the start of the pass, so a moving
// pivot is followed. The loop has no end of its own; the release stops it.
engine::Routine MortarFollowToPivot::lean() {
    for (;;) {
        for (double t = 0; t < 1.0;) {
            t = std::min(1.0, t + world().time().deltaTime);
            glm::vec3 r = transform().localEulerAngles();
            r.z = BlendAngle(r.z, TargetAngle(),
                             MathAnimFunction::EasingInverseSquare(static_cast<float>(t)));
            transform().setLocalEulerAngles(r);
            co_await engine::nextFrame();
        }
    }
}

// The centre of mass is written again in each step, so a change of scale or marker takes effect: a
// marker at (0.5, 1) under scale 2 gives (1, 2).
void MortarFollowToPivot::fixedUpdate() {
    if (auto* body = getComponent<engine::Rigidbody2D>(); body && centerOfMass) {
        const glm::vec3 c = centerOfMass->transform().localPosition();
        const glm::vec3 s = transform().localScale();
        body->autoCenterOfMass = false;
        body->centerOfMass = {c.x * s.x, c.y * s.y};
    }
    if (physics) {
        glm::vec3 r = transform().localEulerAngles();
        // The added full turn leads to the same angle, as BlendAngle drops whole turns. With a
        // step of 0.02 s, k is 0.01, so a gap of 30 degrees closes by 0.3.
        r.z = BlendAngle(r.z, TargetAngle() + 360.f,
                         static_cast<float>(world().time().fixedDeltaTime) * 0.5f);
        transform().setLocalEulerAngles(r);
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::MortarFollowToPivot, "MortarFollowToPivot")
TAVELLE_CLASS_RESET(tavelle::MortarFollowToPivot, &tavelle::MortarFollowToPivot::ResetStatics)
