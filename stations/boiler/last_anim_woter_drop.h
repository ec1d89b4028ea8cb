#pragma once
// The surface of the liquid in the receiver: a trigger that catches the
// falling drops. A drop ("Drop(Clone)") that reaches it tints the liquid
// with the distillate's colour, raises the receiver (or credits the distillate
// once it is full), splashes and is removed; any other body is ignored.
//
//   lastDrop  the splash prototype (an inactive object with LastDropsAnimatios)
#include "engine/scene/registry.h"

namespace tavelle {

class LastAnimWoterDrop : public engine::Component {
public:
    engine::Ref<engine::GameObject> lastDrop;

    // The surface's height when the last drop arrived.
    static inline float posY = 0.f;
    // How far one drop raises the receiver's liquid.
    static constexpr float kRise = 0.015f;

    static void describe(engine::TypeBuilder<LastAnimWoterDrop>& t) {
        t.field("lastDrop", &LastAnimWoterDrop::lastDrop);
    }

    void onTriggerEnter2D(engine::GameObject& other) override;
    // One drop arriving (what the trigger does for a drop).
    void Catch(engine::GameObject& drop);

    static void ResetStatics();
};

}  // namespace tavelle
