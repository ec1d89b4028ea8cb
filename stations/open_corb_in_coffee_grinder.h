#pragma once
// The grinder's drawer. When the beans are used up it peeks out; a tap
// then pulls it out, opens the success panel (one unit of the ground
// ingredient) and switches off the crank, its pin, the sectors and the
// drawer itself, so the grind cannot be credited twice.
//
//   panel      the success panel
//   slider     a slider that also turns the crank; stops taking touches
//   colliders  colliders switched off once the drawer is out
//   hint       optional: a label that says why a tap does nothing yet
// Class-wide: canOpen (the drawer may be pulled out), preOp (a peek is requested).
#include <glm/glm.hpp>

#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"
#include "engine/ui/slider.h"

namespace tavelle {

class OpenSucceedMiniGamePanel;

class OpenCorbInCoffeeGrinder : public engine::Component {
public:
    engine::Ref<OpenSucceedMiniGamePanel> panel;
    engine::Ref<engine::Slider> slider;
    std::vector<engine::Ref<engine::Collider2D>> colliders;

    static inline bool canOpen = false;
    static inline bool preOp = false;

    static void describe(engine::TypeBuilder<OpenCorbInCoffeeGrinder>& t);

    // Moves the drawer to its peek position.
    void PreOpen();
    // Pulls the drawer out when it may be (the tap).
    void Pull();
    // True once the drawer is out and the grind credited.
    bool Done() const { return done_; }

    static constexpr float kPeekY = -0.7f;
    static constexpr float kOutY = -1.8f;

    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onPointerClick(const engine::PointerEvent&) override { Pull(); }

    static void ResetStatics();

private:
    engine::Routine move(float y, bool credit);
    bool done_ = false;
};

}  // namespace tavelle
