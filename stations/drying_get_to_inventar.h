#pragma once
// The collect button of a dried slot: one unit of the dried herb goes into
// stock and the slot is free again. At the drying lesson (stage 10) the
// first collect moves the tutorial on.
//
//   drying   the slot
//   tutor9   the lesson's step object, when present
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class DryingGetTime;

class DryingGetToInventar : public engine::Component {
public:
    engine::Ref<DryingGetTime> drying;
    engine::Ref<engine::GameObject> tutor9;

    static void describe(engine::TypeBuilder<DryingGetToInventar>& t);

    void Collect();
    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerClick(const engine::PointerEvent&) override { Collect(); }
};

}  // namespace tavelle
