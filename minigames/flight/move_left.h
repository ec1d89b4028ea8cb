#pragma once
// Everything of the flight that scrolls: moves left by `speed` world units a
// second while the flight goes on (the fly panel's `stop` is clear).
//
//   speed          units per second
//   borderOffsetX  extra room past the screen's edge (kept for the scene)
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class MoveLeft : public engine::Component {
public:
    float speed = 5.f;
    float borderOffsetX = 2.f;

    static void describeBase(auto& t) {
        t.field("speed", &MoveLeft::speed).field("borderOffsetX", &MoveLeft::borderOffsetX);
    }
    static void describe(engine::TypeBuilder<MoveLeft>& t) { describeBase(t); }

    void update() override;
};

}  // namespace tavelle
