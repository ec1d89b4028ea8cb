#pragma once
// One piece of the spotlight's shade: a tap on it goes to the spotlight
// (`MaskNewLogic` of the parent object), which refuses it and points again.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class MaskShadeTap : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MaskShadeTap>&) {}
    void onPointerClick(const engine::PointerEvent&) override;
};

}  // namespace tavelle
