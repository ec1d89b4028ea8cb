#pragma once
// One grinding sector around the crank's axis; its object's name is its
// number ("1", "2", ...). When the crank's pin (a trigger named "Ins")
// enters, the sector's frame shows and the beans shrink a step; the first
// entry is silent (the pin may rest inside a sector when the scene opens).
// Once the beans are used up, the first entry into each sector asks the
// drawer to peek out.
//
//   grinder  the crank
//   first    this sector can still report that the beans are used up
//   firR     this sector's next entry is its first, and silent
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class RotationGrinder;

class TringleNumberGrinder : public engine::Component {
public:
    engine::Ref<RotationGrinder> grinder;
    bool first = true;
    bool firR = true;

    static void describe(engine::TypeBuilder<TringleNumberGrinder>& t) {
        t.field("grinder", &TringleNumberGrinder::grinder);
    }

    // The pin entered this sector.
    void Enter();
    void onTriggerEnter2D(engine::GameObject& other) override;
};

}  // namespace tavelle
