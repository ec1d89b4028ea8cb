#pragma once
// A handle to one running tween. Handles are cheap to copy and safe to keep:
// once the tween has ended (or its manager is gone) every call does nothing.
//
//   tweens(*obj).scale(*obj, glm::vec3(1.f), 1.0)
//       .setEase(engine::Ease::InverseSquare)
//       .setDelay(0.5)
//       .onComplete([this] { ready = true; });
//
// Timing: a tween waits its delay, then reads the current value of its
// target as the start and runs for its duration; each pass ends with the
// exact end value. Loops: `count` passes in all (-1 for ever), either
// restarting from the start value or going back and forth (Yoyo).
// A tween whose target object (or linked component) is destroyed stops
// silently: no further updates, no completion callback.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/easing.h"

namespace engine {

class Component;
class GameObject;
class TweenManager;
struct TweenCore;

enum class LoopType { Restart, Yoyo };

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(std::weak_ptr<TweenCore> core, uint64_t id) : core_(std::move(core)), id_(id) {}

    // True while the tween is waiting or running.
    bool isActive() const;
    uint64_t id() const { return id_; }

    TweenHandle& setDelay(double seconds);
    TweenHandle& setEase(Ease ease);
    TweenHandle& setEase(EaseFunction ease);
    TweenHandle& setLoops(int count, LoopType type = LoopType::Restart);
    // Advance by real (unscaled) frame time instead of game time.
    TweenHandle& setUnscaled(bool on = true);
    // Extra key for killing: TweenManager::kill(owner) also stops this tween.
    TweenHandle& setOwner(const void* owner);
    // Stop silently once this object or component is destroyed.
    TweenHandle& linkTo(const GameObject& object);
    TweenHandle& linkTo(const Component& component);

    TweenHandle& onStart(std::function<void()> fn);         // after the delay, once
    TweenHandle& onUpdate(std::function<void()> fn);        // after each applied frame
    TweenHandle& onStepComplete(std::function<void()> fn);  // after each pass
    TweenHandle& onComplete(std::function<void()> fn);      // after the last pass

    // Stops the tween; with `complete` it first jumps to its end value and
    // calls its completion callback.
    void kill(bool complete = false);

private:
    struct Tween* tween() const;
    std::weak_ptr<TweenCore> core_;
    uint64_t id_ = 0;
};

}  // namespace engine
