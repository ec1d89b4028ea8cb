/*
 * Feeds the tween manager two clocks: the `dt` it is given and the change in the world's unscaled
 * time since the last update. tweens() finds that manager through the engine, or else falls back
 * on one shared by all callers without a system.
 */
#include "engine/tween/tween_system.h"

#include "engine/app/engine.h"
#include "engine/app/install_systems.h"
#include "engine/core/log.h"

namespace engine {

// Starting from the current reading keeps time that passed before construction out of the first
// update.
TweenSystem::TweenSystem(Engine& engine)
    : engine_(engine), lastUnscaled_(engine.world().time().unscaledTime) {}

void TweenSystem::update(double dt) {
    const double now = engine_.world().time().unscaledTime;
    const double unscaledDt = now - lastUnscaled_;
    lastUnscaled_ = now;
    manager_.advance(dt, unscaledDt);
}

TweenManager& tweens(Engine* engine) {
    if (engine)
        if (auto* s = engine->system<TweenSystem>()) return s->manager();
    static TweenManager idle;
    static bool warned = false;
    if (!warned) {
        warned = true;
        log("tween: no tween system is installed; tweens will not run");
    }
    return idle;
}

TweenManager& tweens(const GameObject& object) { return tweens(object.world().engine()); }

}  // namespace engine

ENGINE_SYSTEM(300, "tweens", [](engine::Engine& e) { e.addSystem(std::make_unique<engine::TweenSystem>(e)); })
