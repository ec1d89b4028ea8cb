#pragma once
// The buy sign of a bed not yet owned: its tap buys the bed for `price`
// coins. Its parent is the bed, named with the bed key.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class PlantGardenManager;

class BuyBed : public engine::Component {
public:
    int price = 0;
    engine::Ref<PlantGardenManager> plantGardenManager;
    engine::Ref<engine::GameObject> tutor6;
    engine::Ref<engine::GameObject> priceLabel;  // shows the price

    static void describe(engine::TypeBuilder<BuyBed>& t);

    void Buy();

    void onEnable() override;
    void onPointerClick(const engine::PointerEvent&) override { Buy(); }
};

}  // namespace tavelle
