#pragma once
// The watering bucket of a sown bed: a tap waters the bed. While the
// vegetable grows, the pouring bucket (`anim`, an animator with the states
// "watering" and "Stop") stands beside it.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LoadInfoAboutBedGreenhouse;

class BucketButton : public engine::Component {
public:
    engine::Ref<LoadInfoAboutBedGreenhouse> bed;
    engine::Ref<engine::GameObject> anim;

    static void describe(engine::TypeBuilder<BucketButton>& t);

    void StartAnimation();
    void OnAnimation();
    void OffAnimator();
    void onPointerClick(const engine::PointerEvent&) override { StartAnimation(); }
};

}  // namespace tavelle
