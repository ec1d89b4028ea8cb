/*
 * Loads controller files by name and, each frame, moves the animators and particle systems of the
 * world forward. update first gathers them from the object tree, then advances the animators and
 * after them the particles, each on scaled or unscaled time as it asks. The parsed controllers are
 * cached here and shared by pointer.
 */
#include "engine/anim/animation_system.h"

#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particles_system.h"
#include "engine/app/engine.h"
#include "engine/app/install_systems.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Goes from parent to children and stops at an inactive or dying object, which leaves out its
// whole subtree.
void collect(GameObject& o, std::vector<Ref<Animator>>& animators,
             std::vector<Ref<ParticleSystem>>& particles) {
    if (!o.activeSelf() || o.isPendingDestroy()) return;
    for (auto& c : o.components()) {
        if (c->isDestroyed() || !c->enabled()) continue;
        if (auto* a = dynamic_cast<Animator*>(c.get())) animators.emplace_back(a);
        else if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) particles.emplace_back(p);
    }
    for (auto& ch : o.children()) collect(*ch, animators, particles);
}

}  // namespace

std::string animationControllerPath(std::string_view name) {
    std::string file(name);
    // The size test comes first because compare throws when its start position lies past the end,
    // as size - 5 would for a short name.
    if (file.size() < 5 || file.compare(file.size() - 5, 5, ".json") != 0) file += ".json";
    return "Animations/" + file;
}

std::shared_ptr<const AnimationController> readAnimationController(const DataFolder& data,
                                                                   std::string_view name) {
    const std::string path = animationControllerPath(name);
    auto bytes = data.read(path);
    if (!bytes) {
        logFailure("animation: " + path + ": file not found in the data folder");
        return nullptr;
    }
    auto doc = parseJson(*bytes, path);  // logs the position of a syntax error
    if (!doc) return nullptr;
    return parseAnimationController(*doc, path);
}

// Starting from the current time keeps the first unscaled step from covering everything since the
// world began.
AnimationSystem::AnimationSystem(Engine& engine)
    : engine_(engine), lastUnscaled_(engine.world().time().unscaledTime) {}

std::shared_ptr<const AnimationController> AnimationSystem::controller(std::string_view name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    auto ctl = readAnimationController(engine_.data(), name);
    // The key is the name as given, so "Door" and "Door.json" take two entries. A null result is
    // stored too and stops further reads until clearCache.
    cache_.emplace(std::string(name), ctl);
    return ctl;
}

void AnimationSystem::update(double dt) {
    const double now = engine_.world().time().unscaledTime;
    // Unscaled time has no step of its own in the arguments, so it is the difference from the
    // previous update.
    const double unscaledDt = now - lastUnscaled_;
    lastUnscaled_ = now;

    // Gathered first: events and callbacks may create, move or destroy objects.
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<ParticleSystem>> particles;
    for (auto& root : engine_.world().roots()) collect(*root, animators, particles);

    // An enabled animator on an active object counts as busy even while it holds its last pose;
    // particle systems count only while alive.
    busy_ = !animators.empty();
    // Each reference is tested again, because an event fired earlier in this loop may have
    // destroyed or disabled a later animator.
    for (auto& ref : animators)
        if (Animator* a = ref.get(); a && a->isActiveAndEnabled())
            a->advance(a->unscaledTime ? unscaledDt : dt);
    for (auto& ref : particles)
        if (ParticleSystem* p = ref.get(); p && p->isActiveAndEnabled()) {
            p->simulate(p->unscaledTime ? unscaledDt : dt);
            busy_ = busy_ || p->isAlive();
        }
}

}  // namespace engine

ENGINE_SYSTEM(400, "animation",
              [](engine::Engine& e) { e.addSystem(std::make_unique<engine::AnimationSystem>(e)); })
