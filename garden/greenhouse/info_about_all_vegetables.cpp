/*
 * Finds a vegetable's sprite by its position in two parallel lists, names and sprites.
 */
#include "garden/greenhouse/info_about_all_vegetables.h"

#include "engine/core/log.h"

namespace tavelle {

std::string InfoAboutAllVegetables::GetSpriteVegetables(const std::string& name) const {
    // Stops at the shorter list, so a name without a sprite counts as not found.
    for (size_t i = 0; i < names.size() && i < sprites.size(); ++i)
        if (names[i] == name) return sprites[i];
    engine::log("Image by name: \"" + name + "\" not found among vegetables");
    return sprites.empty() ? std::string() : sprites.front();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::InfoAboutAllVegetables, "InfoAboutAllVegetables")
