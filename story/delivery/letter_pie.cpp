/*
 * Fills one order card on the board: UpdateInfo keeps the order's raw values in the fields, then
 * paints whichever images and labels are set, so a card with missing parts still works.
 */
#include "story/delivery/letter_pie.h"

#include "engine/scene/game_object.h"
#include "story/letters_ui.h"

namespace tavelle {

void LetterPie::UpdateInfo(const std::string& sprite, const std::string& name, const std::string& pie,
                           const std::string& cost, const std::string& description) {
    nameCh = name;
    namePotion = pie;
    price = cost;
    potionDescription = description;
    if (favicon) {
        favicon->sprite = sprite;
        // An empty portrait name switches the image off, so the portrait of an earlier order
        // cannot remain.
        favicon->setEnabled(!sprite.empty());
    }
    if (pieImage) {
        pieImage->sprite = "potion_" + pie;
        pieImage->setEnabled(true);
    }
    if (nameLabel) SetLabel(nameLabel.get(), TextOf(name, "LetterPie " + gameObject()->path()));
    if (textLabel) SetLabel(textLabel.get(), description);
    if (priceLabel) SetLabel(priceLabel.get(), cost);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LetterPie, "LetterPie")
