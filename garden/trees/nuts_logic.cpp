/*
 * Takes one nut or cone from hanging, through falling, to being counted. While isPlay is true it
 * hangs: fixedUpdate leans its parent and AnimTup shakes it. Stop ends that by detaching it and
 * making its body dynamic, the state GoInBox requires. GoInBox writes the day's mark at once and
 * starts the flight, but the count waits for credit, reached through setInventar when the flight
 * ends or through onDisable if it is cut short. The counters n1 to n4 are static, shared between
 * the nuts, and go back to zero whenever one is enabled.
 */
#include "garden/trees/nuts_logic.h"

#include <array>
#include <cmath>

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "garden/trees/bord_count_control.h"
#include "shell/volume_value.h"

namespace tavelle {

std::string NutsLogic::Identifier(const std::string& objectName) {
    // Without a dot, find returns npos and substr keeps the whole name.
    return objectName.substr(0, objectName.find('.'));
}

int NutsLogic::Kind(const std::string& id) {
    if (id == "Muscat" || id == "Cypresses") return 1;
    if (id == "Acorn" || id == "Pine") return 2;
    if (id == "Cocoa" || id == "Yew") return 3;
    if (id == "Tamarind" || id == "Agatis") return 4;
    return 0;
}

int NutsLogic::DayCycle() { return Game::prefs().getInt("CountDayCicle", 0); }

float NutsLogic::LeanDegrees(float tilt) {
    // The target moves in steps of 3.6 degrees: a tilt of 0.26 rounds to 0.3 and gives 10.8, while
    // the tie 0.25 goes to the even 0.2 and gives 7.2.
    return 36.f * static_cast<float>(std::nearbyint(static_cast<double>(tilt) * 10.0) / 10.0);
}

void NutsLogic::awake() {
    if (engine::GameObject* p = gameObject()->parent()) startPos = p->transform().localPosition();
}

void NutsLogic::onEnable() {
    ResetStatics();
    const std::string& name = gameObject()->name();
    // Only an object that was gathered has a mark; one never gathered hangs.
    if (Game::prefs().hasKey(name) && Game::prefs().getInt(name) == DayCycle()) {
        // Tree reads this flag to leave the nut out of a drop, and skips the disabled component
        // when it shakes the bunch.
        gathered_ = true;
        if (auto* s = getComponent<engine::SpriteRenderer>()) s->setEnabled(false);
        for (auto* c : gameObject()->getComponents<engine::Collider2D>()) c->setEnabled(false);
        setEnabled(false);
    }
}

void NutsLogic::fixedUpdate() {
    if (!isPlay) return;
    engine::GameObject* p = gameObject()->parent();
    auto* input = engine()->system<engine::InputSystem>();
    if (!p || !input) return;
    const float target = LeanDegrees(input->tilt());
    glm::vec3 e = p->transform().localEulerAngles();
    // The remainder lies within -180 to 180, so the bunch turns the short way: from 350 to a
    // target of 10 the difference is -340, which becomes +20.
    float delta = std::remainder(target - e.z, 360.f);
    // A tenth of the gap is closed per call, so the lean eases in. Nuts on one bunch turn the same
    // parent, so three of them close about 27% of the gap in one physics step.
    e.z += delta * 0.1f;
    p->transform().setLocalEulerAngles(e);
}

void NutsLogic::moveParent(float dx) {
    if (engine::GameObject* p = gameObject()->parent()) {
        glm::vec3 pos = p->transform().localPosition();
        pos.x += dx;
        p->transform().setLocalPosition(pos);
    }
}

void NutsLogic::AnimTup() {
    if (!isPlay) return;
    engine::GameObject* p = gameObject()->parent();
    if (!p) return;
    // Starting again from rest keeps the pushes of an interrupted shake from adding to this one.
    p->transform().setLocalPosition(startPos);
    // The shake: five pushes of falling strength, then back to rest.
    static constexpr std::array<float, 5> kPush = {-0.4f, 0.4f, -0.35f, 0.35f, -0.15f};
    // The pushes come at 0.075 s intervals, the last at 0.375 s, before the return at 0.45 s. With
    // force 1 the first draws a shift between -0.4 and 0, and each shift adds to the ones before
    // it.
    for (size_t i = 0; i < kPush.size(); ++i) {
        const float most = kPush[i] * force;
        invoke("Shake" + std::to_string(i), 0.075 * static_cast<double>(i + 1), [this, most] {
            // Checked again here, because Tree::PlayAnim can call Stop on this nut right after
            // AnimTup has planned the pushes.
            if (isPlay) moveParent(Game::random().rangeFloat(std::min(0.f, most), std::max(0.f, most)));
        });
    }
    invoke("ShakeEnd", 0.45, [this] {
        if (!isPlay) return;
        if (engine::GameObject* q = gameObject()->parent()) q->transform().setLocalPosition(startPos);
    });
}

void NutsLogic::Stop() {
    if (!isPlay) return;
    isPlay = false;
    // Off its bunch, so the tree's later shakes no longer carry it along;
    // solid from now on, so it lands on the meadow (hanging, it is a trigger
    // that what falls from above passes through).
    gameObject()->setParent(nullptr, true);
    for (auto* c : gameObject()->getComponents<engine::Collider2D>()) c->isTrigger = false;
    if (auto* body = getComponent<engine::Rigidbody2D>()) body->bodyType = engine::BodyType2D::Dynamic;
}

void NutsLogic::onCollisionEnter2D(const engine::Collision2D&) {
    VolumeValue::PlaySFX("cone_drop_" + std::to_string(Game::random().rangeInclusive(1, 3)));
}

void NutsLogic::GoInBox(engine::GameObject* lastPoint) {
    auto* body = getComponent<engine::Rigidbody2D>();
    // Only what has fallen is taken, and only once.
    if (gathered_ || !lastPoint || !body || body->bodyType != engine::BodyType2D::Dynamic) return;
    gathered_ = true;
    // The mark uses the full name and the count only its first part: "Pine.2" is marked under its
    // own key but counted under "Pine".
    Game::prefs().setInt(gameObject()->name(), DayCycle());
    VolumeValue::PlaySFX("to_basket");
    // No longer dynamic, so gravity does not pull against the positions that fly sets, and the
    // check above turns away a second call.
    body->bodyType = engine::BodyType2D::Kinematic;
    body->setVelocity({0.f, 0.f});
    for (auto* c : gameObject()->getComponents<engine::Collider2D>()) c->setEnabled(false);
    // Set before the routine starts, so onDisable can tell an uncounted flight from its very
    // beginning.
    flying_ = true;
    startRoutine(fly(engine::Ref<engine::GameObject>(lastPoint)));
}

engine::Routine NutsLogic::fly(engine::Ref<engine::GameObject> basket) {
    const glm::vec3 lift(0.f, 0.75f, 0.f);
    for (float t = 0.f; t < 1.f;) {
        t += static_cast<float>(world().time().deltaTime);
        // If the basket is gone the flight ends early, and the nut is still counted below.
        if (!basket) break;
        // Each frame from where the nut is now towards where the basket is now.
        const glm::vec3 p0 = gameObject()->transform().position();
        const glm::vec3 p3 = basket->transform().position();
        const float u = std::min(t, 1.f), v = 1.f - u;
        // A cubic Bezier curve, taken anew from the nut's present place. At u = 0.5 it covers half
        // of the remaining way and rises 0.5625 above the straight line; at u = 1 it ends exactly
        // on the basket.
        const glm::vec3 p = v * v * v * p0 + 3.f * v * v * u * (p0 + lift) + 3.f * v * u * u * (p3 + lift) +
                            u * u * u * p3;
        // The nut keeps its own depth; only x and y follow the curve.
        gameObject()->transform().setPosition({p.x, p.y, p0.z});
        co_await engine::nextFrame();
    }
    setInventar();
}

void NutsLogic::credit() {
    // Cleared first, because setInventar switches the object off next, and onDisable would count a
    // nut still marked as flying a second time.
    flying_ = false;
    const std::string id = Identifier(gameObject()->name());
    Game::prefs().setInt(id, Game::prefs().getInt(id) + 1);
    switch (Kind(id)) {
        case 1:
            ++n1;
            break;
        case 2:
            ++n2;
            break;
        case 3:
            ++n3;
            break;
        case 4:
            ++n4;
            break;
        default:
            // The inventory count has gone up by now even for an unknown name; only the visit's
            // counters leave it out.
            engine::log("NutsLogic on " + gameObject()->path() + ": \"" + id + "\" is no nut or cone");
            break;
    }
    engine::log("gathered " + gameObject()->name() + " into " + id);
    BordCountControl::Show(n1, n2, n3, n4);
}

void NutsLogic::setInventar() {
    credit();
    gameObject()->setActive(false);
}

void NutsLogic::onDisable() {
    // Marked gathered when it set off, so a flight cut short (the scene
    // left on the way) still lands in the inventory.
    if (flying_) credit();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::NutsLogic, "NutsLogic")
ENGINE_OPERATION(tavelle::NutsLogic, "AnimTup", &tavelle::NutsLogic::AnimTup)
ENGINE_OPERATION(tavelle::NutsLogic, "Stop", &tavelle::NutsLogic::Stop)
ENGINE_OPERATION(tavelle::NutsLogic, "setInventar", &tavelle::NutsLogic::setInventar)

TAVELLE_CLASS_RESET(tavelle::NutsLogic, &tavelle::NutsLogic::ResetStatics)
