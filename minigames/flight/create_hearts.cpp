/*
 * Fills a row with copies of the heart prefab, one per heart the character controller reports at
 * start, then takes them off from the end as DeactivateHearts is called.
 */
#include "minigames/flight/create_hearts.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "minigames/flight/character_controller.h"

namespace tavelle {

void CreateHearts::describe(engine::TypeBuilder<CreateHearts>& t) {
    t.field("heartPrefab", &CreateHearts::heartPrefab)
        .field("panelRectTransform", &CreateHearts::panelRectTransform)
        .field("characterController", &CreateHearts::characterController);
}

void CreateHearts::start() {
    imageCount = characterController ? characterController->GetHeartsCount() : 0;
    hearts.clear();
    if (!heartPrefab) return;
    // Without a panel the icons become children of this component's own object.
    engine::GameObject* row = panelRectTransform ? panelRectTransform.get() : gameObject();
    for (int i = 0; i < imageCount; ++i) {
        engine::GameObject* h = world().instantiate(*heartPrefab, row);
        h->setName("Heart" + std::to_string(i));
        h->setActive(true);
        hearts.emplace_back(h);
    }
}

void CreateHearts::DeactivateHearts() {
    if (hearts.empty()) return;
    if (engine::GameObject* h = hearts.back().get()) {
        h->setActive(false);
        world().destroy(h);
    }
    // The entry goes even when its object no longer exists, so each call shortens the list by one.
    hearts.pop_back();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CreateHearts, "CreateHearts")
