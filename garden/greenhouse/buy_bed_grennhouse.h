#pragma once
// The purchase control of a greenhouse bed not yet owned: a tap buys the
// bed for `price` coins. Once the bed is owned the control moves 30 units
// to the left, out of the way.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LoadInfoAboutBedGreenhouse;

class BuyBedGrennhouse : public engine::Component {
public:
    static constexpr float kParkShift = 30.f;  // world units to the left once bought

    int price = 0;
    std::string nameBed;
    engine::Ref<LoadInfoAboutBedGreenhouse> loadInfoAboutBedGreenhouse;
    engine::Ref<engine::GameObject> priceLabel;  // shows the price

    static void describe(engine::TypeBuilder<BuyBedGrennhouse>& t);

    void Buy();
    void onEnable() override;
    void onPointerClick(const engine::PointerEvent&) override { Buy(); }

private:
    void park();
};

}  // namespace tavelle
