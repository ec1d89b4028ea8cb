/*
 * Fills the big card of the catalogue viewer from one slide when the registered operation SetInfo
 * runs. The card's parts are found by child position, so the order of its children is part of the
 * contract. Missing parts are logged or skipped, and the route is switched in either case through
 * ShowRoute, which uses no state of the slide.
 */
#include "garden/load_favicon_herbs.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/ui/image.h"
#include "garden/catalogue.h"
#include "garden/ingredient_text.h"
#include "garden/switch_next_herbs.h"
#include "shell/label_text.h"
#include "shell/volume_value.h"

namespace tavelle {

void ShowRoute(engine::GameObject* road, std::string_view catalogueName) {
    if (!road) return;
    const int route = catalogue::RouteIndex(catalogueName);
    // An index that equals no child position, such as -1, leaves every child hidden; index 2 shows
    // the third child alone.
    for (size_t k = 0; k < road->childCount(); ++k) road->child(k)->setActive(static_cast<int>(k) == route);
}

void LoadFaviconHerbs::SetInfo() {
    VolumeValue::PlaySFX("seeds click");
    const std::string where = "LoadFaviconHerbs on " + gameObject()->path();
    if (!bigCard || bigCard->childCount() < 4) {
        engine::log(where + ": bigCard needs four parts (back, picture, name, description)");
    } else {
        if (auto* back = bigCard->child(0)->getComponent<engine::Image>()) back->sprite = cardBack;
        auto* picture = bigCard->child(1)->getComponent<engine::Image>();
        auto* own = gameObject()->getComponent<engine::Image>();
        if (picture && own) picture->sprite = own->sprite;
        SetLabelText(bigCard->child(2), IngredientTextOrKey(nameFlower, where));
        SetLabelText(bigCard->child(3), IngredientTextOrKey(nameFlower + "Desc", where));
        if (auto* parent = bigCard->parent())
            if (auto* pager = parent->getComponent<SwitchNextHerbs>()) pager->count = id;
    }
    ShowRoute(_roadCard.get(), nameFlower);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LoadFaviconHerbs, "LoadFaviconHerbs")
ENGINE_OPERATION(tavelle::LoadFaviconHerbs, "SetInfo", &tavelle::LoadFaviconHerbs::SetInfo)
