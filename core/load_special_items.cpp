/*
 * Switches off every variant, then shows the one whose index is stored under the object's own
 * name.
 */
#include "core/load_special_items.h"

#include "core/game.h"
#include "engine/core/log.h"

namespace tavelle {

void LoadSpecialItems::onEnable() {
    for (auto& g : gameObjects)
        if (g) g->setActive(false);
    const std::string& name = gameObject()->name();
    const int value = Game::prefs().getInt(name);
    engine::log("LoadSpecialItems " + name + " " + std::to_string(value));
    // A value outside the list, such as 2 with two entries, leaves all variants hidden.
    if (value >= 0 && value < static_cast<int>(gameObjects.size()) && gameObjects[static_cast<size_t>(value)])
        gameObjects[static_cast<size_t>(value)]->setActive(true);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LoadSpecialItems, "LoadSpecialItems")
