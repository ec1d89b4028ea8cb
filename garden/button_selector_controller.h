#pragma once
// The action buttons of the seed selector: watering and fertilizing.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {
class Animator;
}

namespace tavelle {

class GardenSelectorScaler;

class ButtonSelectorController : public engine::Component {
public:
    engine::Ref<engine::GameObject> _wateringB;
    engine::Ref<engine::GameObject> _fertilizeB;
    engine::Ref<engine::Animator> _wateringA;
    engine::Ref<engine::Animator> _fertilizeA;
    engine::Ref<GardenSelectorScaler> gardenSelectorScaler;
    engine::Ref<engine::GameObject> shade;  // takes a tap beside the buttons while they are open
    bool Open = false;
    bool wateringOpen = false;
    bool fertializeOpen = false;

    static void describe(engine::TypeBuilder<ButtonSelectorController>& t);

    // 1 opens watering, 2 fertilizing (closing the other one).
    void LetsOpen(int cond);
    void Close();
};

}  // namespace tavelle
