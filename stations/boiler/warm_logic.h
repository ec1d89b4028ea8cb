#pragma once
// A piece of the ingredient floating in the double boiler's upper pot. Its
// circle breathes (a new radius every 0.2 s) and the trigger zones of the
// pot steer it: zones "1".."10" set its gravity, "11" lifts it and pushes
// it sideways, "12" puts it away, "13" lets it sink, "14" soaks it (it
// swells and takes the soaked colour over 20 s), "15" pushes it on and
// shrinks it back, "16" moves it in depth and "17" gives it a random
// sideways push.
//
//   scaleSone1 .. scaleSone10  gravity scale inside zones "1".."10"
//   poverRight   the sideways push (zone "11" every physics step, twice that on "15")
//   colorWeed    the colour of a soaked piece
//   rd, circle   its body and its circle collider
#include <string>

#include <glm/glm.hpp>

#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class WarmLogic : public engine::Component {
public:
    float scaleSone1 = 1.f, scaleSone2 = 1.f, scaleSone3 = 1.f, scaleSone4 = 1.f, scaleSone5 = 1.f;
    float scaleSone6 = 1.f, scaleSone7 = 1.f, scaleSone8 = 1.f, scaleSone9 = 1.f, scaleSone10 = 1.f;
    float poverRight = 400.f;
    glm::vec4 colorWeed{1.f};
    engine::Ref<engine::Rigidbody2D> rd;
    engine::Ref<engine::CircleCollider2D> circle;

    static void describe(engine::TypeBuilder<WarmLogic>& t);

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter2D(engine::GameObject& zone) override;
    void onTriggerStay2D(engine::GameObject& zone) override;
    void onTriggerExit2D(engine::GameObject& zone) override;

    // What entering, or staying in, the zone named `zone` does.
    void Enter(const std::string& zone);
    void Stay(const std::string& zone);
    // The gravity scale of zone `n` (1..10).
    float ZoneGravity(int n) const;

private:
    engine::Routine grow(glm::vec3 toScale, glm::vec4 toColor, bool tint);
    void push(glm::vec2 force);
    bool lifting_ = false;  // inside zone "11"
    engine::RoutineId soak_ = 0;
};

}  // namespace tavelle
