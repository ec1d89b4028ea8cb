/*
 * Implements the handle as a weak reference to the manager's core plus an id. Each call looks the
 * tween up again and changes its fields directly, so nothing happens once the tween is dead or the
 * core is gone. The setters return the handle for chaining.
 */
#include "engine/tween/tween.h"

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_core.h"

namespace engine {

// The pointer is for immediate use only: the local lock on the core ends here, and a later advance
// may free the tween.
Tween* TweenHandle::tween() const {
    auto core = core_.lock();
    return core ? core->find(id_) : nullptr;
}

bool TweenHandle::isActive() const { return tween() != nullptr; }

// Ignored once the tween has started; a negative delay becomes 0.
TweenHandle& TweenHandle::setDelay(double seconds) {
    if (Tween* t = tween(); t && !t->started) t->delayLeft = seconds > 0 ? seconds : 0.0;
    return *this;
}

TweenHandle& TweenHandle::setEase(Ease ease) {
    if (Tween* t = tween()) {
        t->ease = ease;
        // Must be cleared, since eased() prefers a custom function over the named curve.
        t->customEase = nullptr;
    }
    return *this;
}

TweenHandle& TweenHandle::setEase(EaseFunction ease) {
    if (Tween* t = tween()) t->customEase = std::move(ease);
    return *this;
}

TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
    if (Tween* t = tween()) {
        // A count of 0 becomes one pass, and any negative count, such as -5, means endless.
        t->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::setUnscaled(bool on) {
    if (Tween* t = tween()) t->unscaled = on;
    return *this;
}

TweenHandle& TweenHandle::setOwner(const void* owner) {
    if (Tween* t = tween()) t->owner = owner;
    return *this;
}

// A tween has a single link, so this replaces the token that add() took from the target.
TweenHandle& TweenHandle::linkTo(const GameObject& object) {
    if (Tween* t = tween()) {
        t->link = object.aliveToken();
        t->linked = true;
    }
    return *this;
}

TweenHandle& TweenHandle::linkTo(const Component& component) {
    if (Tween* t = tween()) {
        t->link = component.aliveToken();
        t->linked = true;
    }
    return *this;
}

TweenHandle& TweenHandle::onStart(std::function<void()> fn) {
    if (Tween* t = tween()) t->onStart = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::onUpdate(std::function<void()> fn) {
    if (Tween* t = tween()) t->onUpdate = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::onStepComplete(std::function<void()> fn) {
    if (Tween* t = tween()) t->onStepComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
    if (Tween* t = tween()) t->onComplete = std::move(fn);
    return *this;
}

void TweenHandle::kill(bool complete) {
    Tween* t = tween();
    if (!t) return;
    // Dead tweens are removed by the manager's next advance, so a kill from
    // inside a callback never frees a tween that is still being run.
    if (complete) TweenCore::finish(*t);
    else t->dead = true;
}

}  // namespace engine
