#pragma once
// The engine system that runs animators and particle systems (install
// order 400, after the tweens): every frame it advances each enabled
// Animator and ParticleSystem on an active object, in tree order. It also
// keeps the animation controller files it has read, so objects sharing a
// controller parse it once.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animation_clip.h"
#include "engine/app/system.h"

namespace engine {

class DataFolder;
class Engine;

class AnimationSystem : public System {
public:
    explicit AnimationSystem(Engine& engine);
    void update(double dt) override;
    bool busy() const override { return busy_; }

    // Controller Animations/<name>.json, read once (a failure is remembered too).
    std::shared_ptr<const AnimationController> controller(std::string_view name);
    // Forgets the cache (data files changed on disk).
    void clearCache() { cache_.clear(); }

private:
    Engine& engine_;
    double lastUnscaled_ = 0.0;
    bool busy_ = false;
    std::map<std::string, std::shared_ptr<const AnimationController>, std::less<>> cache_;
};

// The relative file of a controller name: "Door" and "Door.json" give
// "Animations/Door.json".
std::string animationControllerPath(std::string_view name);
// Reads and parses a controller file (no cache); problems are logged.
std::shared_ptr<const AnimationController> readAnimationController(const DataFolder& data,
                                                                   std::string_view name);

}  // namespace engine
