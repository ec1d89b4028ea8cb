#pragma once
// The choice context of an inventory list, two levels above its cards (on
// the rows' container): where a tapped card goes.
//
//   ItsSelector   cards go to headIcon (a station's selector head)
//   ItsCauldron   cards go to cauldronHead (the cauldron's head)
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "garden/ingredient_card_target.h"
#include "stations/head_icon_in_selector.h"

namespace tavelle {

class ChoiceItemInSelector : public engine::Component {
public:
    bool ItsSelector = false;
    bool ItsCauldron = false;
    engine::Ref<HeadIconInSelector> headIcon;
    engine::Ref<IngredientCardTarget> cauldronHead;

    static void describe(engine::TypeBuilder<ChoiceItemInSelector>& t) {
        t.field("ItsSelector", &ChoiceItemInSelector::ItsSelector)
            .field("ItsCauldron", &ChoiceItemInSelector::ItsCauldron)
            .field("headIcon", &ChoiceItemInSelector::headIcon)
            .field("cauldronHead", &ChoiceItemInSelector::cauldronHead);
    }
};

}  // namespace tavelle
