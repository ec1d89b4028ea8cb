/*
 * Fills the big seed card from one plant identifier and closes it again. SetInfo uses the
 * identifier in two forms: the catalogue name finds the texts and the route, while the identifier
 * as given finds the stock of seeds. A picture or label that is not set is skipped, and the rest
 * is still filled in.
 */
#include "garden/universal_big_card_garden.h"

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/ui/image.h"
#include "garden/card_in_selector_garden.h"
#include "garden/catalogue.h"
#include "garden/ingredient_text.h"
#include "garden/load_favicon_herbs.h"
#include "shell/label_text.h"

namespace tavelle {

void UniversalBigCardGarden::SetInfo(const std::string& plant, const std::string& sprite) {
    const std::string where = "UniversalBigCardGarden on " + gameObject()->path();
    const std::string catalogueName = catalogue::CatalogueName(plant);
    if (picture)
        if (auto* image = picture->getComponent<engine::Image>()) image->sprite = sprite;
    if (nameLabel) SetLabelText(nameLabel.get(), IngredientTextOrKey(catalogueName, where));
    if (description) SetLabelText(description.get(), IngredientTextOrKey(catalogueName + "Desc", where));
    // The stock is stored under the identifier plus "Seed", so "Acorn" reads "AcornSeed".
    if (countLabel) SetLabelText(countLabel.get(), std::to_string(Game::prefs().getInt(plant + "Seed")));
    ShowRoute(road.get(), catalogueName);
}

void UniversalBigCardGarden::CloseBig() {
    // Without an opening card there is nothing to close it through, so it hides itself.
    if (opener) opener->SimpleCloseBigCardS();
    else gameObject()->setActive(false);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::UniversalBigCardGarden, "UniversalBigCardGarden")
ENGINE_OPERATION(tavelle::UniversalBigCardGarden, "CloseBig", &tavelle::UniversalBigCardGarden::CloseBig)

TAVELLE_CLASS_RESET(tavelle::UniversalBigCardGarden, &tavelle::UniversalBigCardGarden::ResetStatics)
