/*
 * Fetches ingredient texts from the pooled language table, either letting a failed lookup throw or
 * falling back to the key.
 */
#include "garden/ingredient_text.h"

#include <exception>

#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "shell/localization/localized_text.h"

namespace tavelle {

std::string IngredientText(const std::string& key) { return PoolObjects::localizedText().Text(key); }

std::string IngredientTextOrKey(const std::string& key, const std::string& where) {
    try {
        return IngredientText(key);
    } catch (const std::exception& e) {
        // The key stays visible on the label, so the caller always has something to show.
        engine::log(where + ": no text for \"" + key + "\" (" + e.what() + ")");
        return key;
    }
}

}  // namespace tavelle
