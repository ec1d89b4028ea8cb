#pragma once
// Ingredient texts from the language table, for the garden's lists and cards.
#include <string>

namespace tavelle {

// The localized text of `key`; throws LocalizationError when it is missing.
std::string IngredientText(const std::string& key);
// The same, but a missing text is logged with `where` and the key itself is
// returned.
std::string IngredientTextOrKey(const std::string& key, const std::string& where);

}  // namespace tavelle
