#pragma once
// One vegetable card of the greenhouse selector: its picture and name, and
// a buy button that sows `nameVeg` in the served bed for 10 coins.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class InfoAboutAllVegetables;
class PlentPlusVegetables;

class CardInSelectorVegetable : public engine::Component {
public:
    std::string nameVeg;
    engine::Ref<PlentPlusVegetables> plentPlusVegetables;
    engine::Ref<InfoAboutAllVegetables> infoAboutAllVegetables;
    engine::Ref<engine::GameObject> picture;  // an image that shows the vegetable

    static void describe(engine::TypeBuilder<CardInSelectorVegetable>& t);

    void Buy();
    void onEnable() override;
};

}  // namespace tavelle
