#pragma once
// Runs tweens. The engine's TweenSystem owns one manager and advances it
// every frame; `tweens(object)` (tween_system.h) finds it.
//
// Kinds: local and world position, local scale, local rotation (Euler
// degrees, each axis straight from start to end), colour (through the
// object's colour target, visual_targets.h), values (float, vec2, vec3,
// vec4 through a setter) and paths (a list of points walked at an even
// speed, straight or curved).
//
// Killing: kill(key) stops every tween whose target object is `key` or
// whose owner (setOwner, or the owner given to value tweens) is `key`.
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/tween/curves.h"
#include "engine/tween/tween.h"

namespace engine {

struct TweenCore;

// A tween in its most general form, for kinds this header does not cover.
struct TweenSettings {
    const void* owner = nullptr;         // kill key
    const GameObject* target = nullptr;  // kill key and link (stops when destroyed)
    double duration = 0.0;
    // Called when the tween starts (after its delay): reads the current
    // value and returns the function that applies an eased fraction, where
    // 0 is the start and 1 the end. Returning an empty function ends the
    // tween at once, silently.
    std::function<std::function<void(float)>()> begin;
};

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenHandle moveLocal(GameObject& object, const glm::vec3& to, double duration);
    TweenHandle move(GameObject& object, const glm::vec3& toWorld, double duration);
    TweenHandle scale(GameObject& object, const glm::vec3& to, double duration);
    TweenHandle rotate(GameObject& object, const glm::vec3& toEulerDegrees, double duration);
    // Tweens the tint of the object's colour target; logs and returns an
    // inactive handle when the object has none.
    TweenHandle color(GameObject& object, const glm::vec4& to, double duration);
    // Moves along `points` (world positions, or local ones with `local`).
    // With `fromCurrent` the object's position when the tween starts is put
    // in front of the points. `resolution`: straight pieces per curve segment.
    TweenHandle path(GameObject& object, std::vector<glm::vec3> points, double duration,
                     PathType type = PathType::CatmullRom, int resolution = 10, bool local = false,
                     bool fromCurrent = false);

    // Values: `set` receives the value every frame. The owner is the kill
    // key; a component owner also links the tween to its lifetime.
    TweenHandle value(const void* owner, float from, float to, double duration,
                      std::function<void(float)> set);
    TweenHandle value(const void* owner, const glm::vec2& from, const glm::vec2& to, double duration,
                      std::function<void(const glm::vec2&)> set);
    TweenHandle value(const void* owner, const glm::vec3& from, const glm::vec3& to, double duration,
                      std::function<void(const glm::vec3&)> set);
    TweenHandle value(const void* owner, const glm::vec4& from, const glm::vec4& to, double duration,
                      std::function<void(const glm::vec4&)> set);
    TweenHandle value(Component& owner, float from, float to, double duration,
                      std::function<void(float)> set);

    TweenHandle add(TweenSettings settings);

    // Returns how many tweens were stopped.
    int kill(const void* key, bool complete = false);
    void killAll(bool complete = false);
    bool isTweening(const void* key) const;
    size_t activeCount() const;

    // Advances every tween: game-time tweens by `scaledDt`, unscaled ones
    // by `unscaledDt`. Tweens added meanwhile (by callbacks) start next time.
    void advance(double scaledDt, double unscaledDt);

private:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
