#pragma once
// The engine system that advances the tweens every frame (install order
// 300, after the components' update and the timers): game-time tweens by
// the world's scaled frame time, unscaled ones by real frame time.
#include "engine/app/system.h"
#include "engine/tween/tween_manager.h"

namespace engine {

class Engine;
class GameObject;

class TweenSystem : public System {
public:
    explicit TweenSystem(Engine& engine);
    void update(double dt) override;
    bool busy() const override { return manager_.activeCount() > 0; }
    TweenManager& manager() { return manager_; }

private:
    Engine& engine_;
    TweenManager manager_;
    double lastUnscaled_ = 0.0;
};

// The tween manager of the engine that runs `object`. Without a tween
// system (a bare world in a tool or test) this is a manager that never
// advances; that is logged once.
TweenManager& tweens(const GameObject& object);
TweenManager& tweens(Engine* engine);

}  // namespace engine
