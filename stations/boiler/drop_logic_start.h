#pragma once
// A drop of distillate: it appears under the coil's outlet and falls by
// physics into the receiver.
#include "engine/scene/registry.h"

namespace tavelle {

class DropLogicStart : public engine::Component {
public:
    // Where every drop starts, in world units.
    static constexpr float kX = 3.27f, kY = -3.379f, kZ = -0.48f;

    static void describe(engine::TypeBuilder<DropLogicStart>&) {}
    void awake() override;
};

}  // namespace tavelle
