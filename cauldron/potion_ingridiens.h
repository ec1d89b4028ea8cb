#pragma once
// A recipe of the cauldron (or of the pie menu): the potion's name, which is
// also its count key, its icon and its ingredient identifiers.
//
// The recipe table is content (data/Content/recipes.json); the cauldron and
// the potions book both read it through LoadRecipeTable, so they always list
// the same recipes, in the same priority order.
#include <string>
#include <vector>

namespace tavelle {

struct PotionIngridiens {
    std::string nameRicipt;
    std::string favicon;
    std::vector<std::string> n1;
};

// The icon sprite of a potion or pie name ("potion_" + name).
std::string PotionFavicon(const std::string& name);

// The recipes of the content, in table order: the potions, or with `pies`
// the five pies. A missing or damaged file, or a damaged entry, is logged
// with the file and the entry; what can be read is returned.
std::vector<PotionIngridiens> LoadRecipeTable(bool pies = false);

}  // namespace tavelle
