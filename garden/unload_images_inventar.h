#pragma once
// Keeps only the visible rows of an inventory list alive: every frame, a
// row whose vertical position is not strictly between the lower and the
// upper anchor switches its card slots off; inside, the slots holding an
// ingredient (ActiveMark set) come back, and a row without any such slot
// switches itself off.
//
// Interface rows compare their positions on screen (after layout); other
// objects compare world positions.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class UnloadImagesInventar : public engine::Component {
public:
    engine::Ref<engine::GameObject> AncorUp;
    engine::Ref<engine::GameObject> AncorDown;

    static void describe(engine::TypeBuilder<UnloadImagesInventar>& t) {
        t.field("AncorUp", &UnloadImagesInventar::AncorUp)
            .field("AncorDown", &UnloadImagesInventar::AncorDown);
    }

    void update() override;
    // The check itself, for a row at `y` between anchors at `down` and `up`.
    void Apply(float y, float down, float up);

private:
    bool warned_ = false;
};

}  // namespace tavelle
