#pragma once
// An old cone lying in the grass: a tap throws it along a curve (P0 from
// where it lies, through P1 and P2, to P3) for a second, easing in and
// out, and then it lies in the compost box (`trashBin`).
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class ConesLogic : public engine::Component {
public:
    engine::Ref<engine::GameObject> trashBin;
    engine::Ref<engine::GameObject> P0, P1, P2, P3;

    static void describe(engine::TypeBuilder<ConesLogic>& t);

    bool Thrown() const { return thrown_; }
    void onPointerClick(const engine::PointerEvent&) override;

private:
    engine::Routine throwAway();
    bool thrown_ = false;
};

}  // namespace tavelle
