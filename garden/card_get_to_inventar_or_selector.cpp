/*
 * Passes a tapped card's sprite name and identifier to one of two heads, chosen by flags on the
 * ChoiceItemInSelector found on the card's grandparent. Moving the card to another depth in the
 * scene breaks that lookup.
 */
#include "garden/card_get_to_inventar_or_selector.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "garden/choice_item_in_selector.h"
#include "shell/volume_value.h"

namespace tavelle {

void CardGetToInventarOrSelector::SetInform() {
    // Played before the lookup, so a tap that finds no receiver is still heard.
    VolumeValue::PlaySFX("take_harvest");
    engine::GameObject* up = gameObject()->parent() ? gameObject()->parent()->parent() : nullptr;
    auto* choice = up ? up->getComponent<ChoiceItemInSelector>() : nullptr;
    if (!choice) {
        engine::log("CardGetToInventarOrSelector on " + gameObject()->path() +
                    ": no ChoiceItemInSelector two levels up; the tap goes nowhere");
        return;
    }
    const std::string favicon = image ? image->sprite : std::string();
    // ItsSelector wins when both flags are set; with neither set, the tap ends here without a log
    // line.
    if (choice->ItsSelector) {
        if (choice->headIcon) choice->headIcon->SetInformation(favicon, desName);
        else engine::log("ChoiceItemInSelector on " + up->path() + ": headIcon is not set");
    } else if (choice->ItsCauldron) {
        if (choice->cauldronHead) choice->cauldronHead->SetInformation(favicon, desName);
        else engine::log("ChoiceItemInSelector on " + up->path() + ": cauldronHead is not set");
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CardGetToInventarOrSelector, "CardGetToInventarOrSelector")
ENGINE_OPERATION(tavelle::CardGetToInventarOrSelector, "SetInform",
                 &tavelle::CardGetToInventarOrSelector::SetInform)
