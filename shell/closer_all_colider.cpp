/*
 * Switches tap input in bulk, finding the objects by tag. Click() keeps its finds in g so that
 * ColliderOn() can restore that same set, while the static functions keep no list and search again
 * on each call. A loop that stops at a gap leaves the objects before it changed and those after it
 * untouched.
 */
#include "shell/closer_all_colider.h"

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/operations.h"
#include "engine/ui/button.h"

namespace tavelle {
namespace {

std::vector<engine::GameObject*> tagged(const char* tag) {
    return Game::engine().world().findAllWithTag(tag);
}

void missing(const char* op, engine::GameObject* o, const char* what) {
    // Returning void lets callers log and leave in a single return statement.
    engine::log(std::string("CloserAllColider.") + op + ": \"" + o->path() + "\" has no " + what +
                "; stopping");
}

void shiftColliders(float d) {
    for (engine::GameObject* o : tagged("Collider")) {
        auto colliders = o->getComponents<engine::Collider2D>();
        if (colliders.empty()) continue;
        // At most two colliders per object move: with d = 100 an offset of (1, 2) becomes (101,
        // 102). Shifts add up, so each one needs its own opposite call.
        for (size_t i = 0; i < colliders.size() && i < 2; ++i) colliders[i]->offset += glm::vec2(d, d);
        // Set for both directions, so shifting back leaves the body static as well.
        if (auto* body = o->getComponent<engine::Rigidbody2D>()) body->bodyType = engine::BodyType2D::Static;
    }
}

}  // namespace

void CloserAllColider::Click() {
    // A ColliderOn() still pending from an earlier NotClick() reads g when it fires, so it will
    // work on the new list.
    g.clear();
    for (engine::GameObject* o : tagged("Collider")) {
        // Stored before the check, so the object that stops the loop is in g too; ColliderOn()
        // passes over it.
        g.emplace_back(o);
        auto* c = o->getComponent<engine::Collider2D>();
        if (!c) return missing("Click", o, "2D collider");
        c->setEnabled(false);
    }
}

void CloserAllColider::NotClick() {
    invoke("ColliderOn", 0.66, [this] { ColliderOn(); });
}

void CloserAllColider::ColliderOn() {
    // Objects can go away between Click() and this call, so each reference is tested first.
    for (auto& ref : g)
        if (ref)
            if (auto* c = ref->getComponent<engine::Collider2D>()) c->setEnabled(true);
}

void CloserAllColider::ClickButton(bool b) {
    for (engine::GameObject* o : tagged("Button")) {
        auto* button = o->getComponent<engine::Button>();
        if (!button) return missing("ClickButton", o, "button");
        button->interactable = b;
    }
}

void CloserAllColider::ClickOff() {
    // Leaves g alone, so the counterpart of this call is ClickOn(), not ColliderOn().
    for (engine::GameObject* o : tagged("Collider"))
        if (auto* c = o->getComponent<engine::Collider2D>()) c->setEnabled(false);
}

void CloserAllColider::ClickOn() {
    for (engine::GameObject* o : tagged("Collider"))
        if (auto* c = o->getComponent<engine::Collider2D>()) c->setEnabled(true);
}

void CloserAllColider::ColseAllButtonsStatic() {
    for (engine::GameObject* o : tagged("Collider")) {
        auto* c = o->getComponent<engine::Collider2D>();
        if (!c) return missing("ColseAllButtonsStatic", o, "2D collider");
        // Each collider flips on its own, so a mixed set stays mixed: on and off become off and
        // on.
        c->setEnabled(!c->enabled());
    }
    // A gap among the colliders returns before this loop, and the buttons then keep their state.
    for (engine::GameObject* o : tagged("Button")) {
        auto* button = o->getComponent<engine::Button>();
        if (!button) return missing("ColseAllButtonsStatic", o, "button");
        button->interactable = !button->interactable;
    }
}

void CloserAllColider::ColseAllButtonsStatic(bool on) {
    // Sets instead of flipping, so repeating a call with the same value changes nothing more.
    for (engine::GameObject* o : tagged("Collider"))
        if (auto* c = o->getComponent<engine::Collider2D>()) c->setEnabled(on);
    for (engine::GameObject* o : tagged("Button"))
        if (auto* button = o->getComponent<engine::Button>()) button->interactable = on;
}

void CloserAllColider::DisPosCollider() { shiftColliders(100.f); }
void CloserAllColider::SetPosCollider() { shiftColliders(-100.f); }

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CloserAllColider, "CloserAllColider")
ENGINE_OPERATION(tavelle::CloserAllColider, "Click", &tavelle::CloserAllColider::Click)
ENGINE_OPERATION(tavelle::CloserAllColider, "NotClick", &tavelle::CloserAllColider::NotClick)
ENGINE_OPERATION(tavelle::CloserAllColider, "ColliderOn", &tavelle::CloserAllColider::ColliderOn)
