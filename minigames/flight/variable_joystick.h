#pragma once
// The throw area. A tap shorter than 0.5 s throws a pie box; a press held
// longer brings up the stick under the finger instead (floating and
// dynamic modes; a fixed stick stays where it is), and the stick then
// steers while held, so the flight can be played with one thumb.
//
//   joystickType         0 fixed, 1 floating, 2 dynamic
//   moveThreshold        dynamic: radii of travel before the stick follows
//   stick                the stick's visuals and maths (engine Joystick)
//   characterController  found at start when unset
#include <glm/glm.hpp>

#include "engine/joystick/joystick.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class CharacterController;

class VariableJoystick : public engine::Component {
public:
    static constexpr double kHoldSeconds = 0.5;

    int joystickType = 1;
    float moveThreshold = 1.f;
    engine::Ref<engine::Joystick> stick;
    engine::Ref<CharacterController> characterController;

    static void describe(engine::TypeBuilder<VariableJoystick>& t);

    void start() override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void onDisable() override;
    bool pending() const { return pending_ != 0; }

private:
    engine::Routine hold();
    engine::RoutineId pending_ = 0;
    glm::vec2 pointer_{0.f};
};

}  // namespace tavelle
