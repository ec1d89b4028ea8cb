#pragma once
// The sow button of an empty greenhouse bed: a tap opens the vegetable
// selector for its bed.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LoadInfoAboutBedGreenhouse;
class PlantGardenManager;
class PlentPlusVegetables;

class PlantPlus : public engine::Component {
public:
    engine::Ref<PlentPlusVegetables> plentPlusVegetables;
    engine::Ref<LoadInfoAboutBedGreenhouse> loadInfoAboutBedGreenhouse;
    engine::Ref<PlantGardenManager> _plantGardenManager;

    static void describe(engine::TypeBuilder<PlantPlus>& t);

    void onPointerClick(const engine::PointerEvent&) override;
};

}  // namespace tavelle
