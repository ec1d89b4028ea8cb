#pragma once
// Dragging an object within a circle: the object follows the finger (held
// where it was taken) but never leaves the circle of `radius` round
// `pointStart`; while dragged it stands at z -0.05, in front of the bowl.
// A dynamic body being dragged does not gather speed from gravity.
//
//   radius      the circle's radius
//   pointStart  the circle's centre (world)
//   mOffset     object position minus the finger's point at the press
//   mZCoord     the object's depth at the press
//   ingridient  optional: before a commit the object does not move
#include <glm/glm.hpp>

#include "engine/scene/registry.h"
#include "stations/ingrid_in_mini_games.h"

namespace tavelle {

class ItemLogic : public engine::Component {
public:
    float radius = 1.f;
    glm::vec3 pointStart{0.f};
    glm::vec3 mOffset{0.f};
    float mZCoord = 0.f;
    engine::Ref<IngridInMiniGames> ingridient;

    static void describe(engine::TypeBuilder<ItemLogic>& t) {
        t.field("radius", &ItemLogic::radius)
            .field("pointStart", &ItemLogic::pointStart)
            .field("mOffset", &ItemLogic::mOffset)
            .field("mZCoord", &ItemLogic::mZCoord)
            .field("ingridient", &ItemLogic::ingridient);
    }

    void Grip(glm::vec3 finger);
    void Move(glm::vec3 finger);

    void onPointerDown(const engine::PointerEvent& e) override { Grip(e.world); }
    void onDrag(const engine::PointerEvent& e) override { Move(e.world); }

private:
    bool gripped_ = false;
};

}  // namespace tavelle
