/*
 * Turns down, move, up and leave calls, plus one frame() call per frame, into hook calls on scene
 * components. down(), move() and up() ask the picker what lies under the point and refresh the
 * hover; drags are sent by frame() alone. A press stays with its target until release, or passes
 * to the surrounding scroll view once it moves far enough. Hooks can destroy objects, so press,
 * hover and scroll targets are held as Ref and read again before later hooks.
 */
#include "engine/input/pointer_dispatcher.h"

#include <vector>

#include "engine/input/ui_hit_tester.h"
#include "engine/scene/game_object.h"

namespace engine {

// Each Ref is read only at its turn, so a component that an earlier hook destroyed or disabled is
// skipped.
void forEachEnabledComponent(GameObject& o, const std::function<void(Component&)>& fn) {
    std::vector<Ref<Component>> comps;
    comps.reserve(o.components().size());
    for (auto& c : o.components()) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) fn(*c);
}

// Reads the current press state, so callers update position_ first, and up() builds its event
// while press_ is still set.
PointerEvent PointerDispatcher::makeEvent(const PointerHit& hit, glm::vec2 delta) const {
    PointerEvent e;
    e.screen = position_;
    e.world = hit.world;
    e.delta = delta;
    e.pressScreen = pressScreen_;
    e.pressTarget = press_.get();
    return e;
}

void PointerDispatcher::updateHover(const PointerHit& hit) {
    GameObject* old = hover_.get();
    if (old == hit.object) return;
    // The new hover target is kept as a weak reference before any hook runs.
    Ref<GameObject> next(hit.object);
    hover_ = next;
    const PointerEvent e = makeEvent(hit, glm::vec2(0.f));
    if (old) forEachEnabledComponent(*old, [&](Component& c) { c.onPointerExit(e); });
    if (GameObject* n = next.get()) forEachEnabledComponent(*n, [&](Component& c) { c.onPointerEnter(e); });
}

void PointerDispatcher::down(glm::vec2 screen) {
    if (held_) up(position_);  // a lost release: finish the old press first
    position_ = screen;
    present_ = true;
    const PointerHit hit = picker_(screen);
    updateHover(hit);
    held_ = true;
    pressedThisFrame_ = true;
    pressScreen_ = screen;
    lastDrag_ = screen;
    press_.reset(hit.object);
    pressUi_ = hit.ui;
    scrolling_ = false;
    scroller_.reset(pressUi_ ? scrollViewAround(hit.object) : nullptr);
    GameObject* target = press_.get();
    // A press on nothing still counts as held, but with press_ empty it brings no drags and no
    // click.
    if (!target) return;
    if (ui_) {
        if (pressUi_) ui_->setPressed(*target, true);
        else ui_->setWorldPressed(*target, true);
    }
    if ((target = press_.get())) {
        const PointerEvent e = makeEvent(hit, glm::vec2(0.f));
        forEachEnabledComponent(*target, [&](Component& c) { c.onPointerDown(e); });
    }
}

// Only notes the position and hover, so several moves in a frame make one drag: from x = 10 at the
// last drag through 14 to 20, frame() reports a delta of 10.
void PointerDispatcher::move(glm::vec2 screen) {
    position_ = screen;
    present_ = true;
    updateHover(picker_(screen));
}

void PointerDispatcher::up(glm::vec2 screen) {
    if (!held_) return;
    position_ = screen;
    const PointerHit hit = picker_(screen);
    updateHover(hit);
    held_ = false;
    Ref<GameObject> pressed = press_;
    const bool wasUi = pressUi_;
    GameObject* target = pressed.get();
    if (!target) {
        press_.reset();
        return;
    }
    // The delta covers the movement since the last onDrag, so none is lost at the release.
    const PointerEvent e = makeEvent(hit, screen - lastDrag_);
    press_.reset();
    if (scrolling_) {
        // The press was a scroll: the scroll view takes the release, the element gets no click.
        scrolling_ = false;
        if (GameObject* view = scroller_.get())
            forEachEnabledComponent(*view, [&](Component& c) { c.onPointerUp(e); });
        scroller_.reset();
        return;
    }
    scroller_.reset();
    if (ui_) {
        if (wasUi) ui_->setPressed(*target, false);
        else ui_->setWorldPressed(*target, false);
    }
    if ((target = pressed.get())) forEachEnabledComponent(*target, [&](Component& c) { c.onPointerUp(e); });
    // A click needs the release over exactly the object that was pressed.
    if ((target = pressed.get()) && hit.object == target) {
        forEachEnabledComponent(*target, [&](Component& c) { c.onPointerClick(e); });
        if (wasUi && ui_ && (target = pressed.get())) ui_->click(*target);
    }
}

GameObject* PointerDispatcher::scrollViewAround(GameObject* o) {
    if (!o) return nullptr;
    for (GameObject* p = o; p; p = p->parent()) {
        bool takes = false;
        for (auto& c : p->components())
            if (c->enabled() && c->takesChildDrags()) takes = true;
        if (takes) return p == o ? nullptr : p;  // a press on the view itself drags it directly
    }
    return nullptr;
}

// Leaves the press alone: while the pointer is away frame() sends no drags, and a later move() or
// up() carries on with it.
void PointerDispatcher::leave() {
    present_ = false;
    updateHover(PointerHit{});
}

void PointerDispatcher::frame() {
    if (present_) {
        const PointerHit hit = picker_(position_);
        updateHover(hit);
        if (held_ && !pressedThisFrame_ && !scrolling_ && scroller_ &&
            glm::length(position_ - pressScreen_) > kScrollSlop) {
            // The finger moved off a press inside a scroll view: it scrolls.
            scrolling_ = true;
            // Rewound to the press point so the view also gets the distance used up by the slop:
            // pressed at y = 100 and now at 112, its first delta is 12.
            lastDrag_ = pressScreen_;
            if (GameObject* target = press_.get()) {
                if (pressUi_ && ui_) ui_->setPressed(*target, false);
                const PointerEvent up = makeEvent(hit, glm::vec2(0.f));
                forEachEnabledComponent(*target, [&](Component& c) { c.onPointerUp(up); });
            }
        }
        // A separate test, not an else, so the movement that starts the scrolling reaches the view
        // in the same frame.
        if (held_ && !pressedThisFrame_ && scrolling_) {
            if (GameObject* view = scroller_.get()) {
                const PointerEvent e = makeEvent(hit, position_ - lastDrag_);
                lastDrag_ = position_;
                forEachEnabledComponent(*view, [&](Component& c) { c.onDrag(e); });
            }
        } else if (held_ && !pressedThisFrame_) {
            if (GameObject* target = press_.get()) {
                const PointerEvent e = makeEvent(hit, position_ - lastDrag_);
                lastDrag_ = position_;
                forEachEnabledComponent(*target, [&](Component& c) { c.onDrag(e); });
            }
        }
    }
    pressedThisFrame_ = false;
}

}  // namespace engine
