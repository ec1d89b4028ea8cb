/*
 * Reads one recipe list from the content JSON and turns its valid entries into PotionIngridiens
 * values. LoadRecipeTable() fails on two levels: an unusable file or list gives an empty table,
 * while a bad entry is skipped and the others keep their order. Nothing is cached here, so each
 * call made with a game attached reads the file again.
 */
#include "cauldron/potion_ingridiens.h"

#include "core/game.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace tavelle {

namespace {
constexpr const char* kRecipesPath = "Content/recipes.json";
}

std::string PotionFavicon(const std::string& name) { return "potion_" + name; }

std::vector<PotionIngridiens> LoadRecipeTable(bool pies) {
    std::vector<PotionIngridiens> out;
    if (!Game::attached()) return out;
    std::optional<std::string> bytes = Game::engine().data().read(kRecipesPath);
    if (!bytes) {
        engine::log(std::string("recipes: ") + kRecipesPath +
                    " cannot be read; the cauldron knows no recipe");
        return out;
    }
    std::optional<engine::Json> root = engine::parseJson(*bytes, kRecipesPath);
    const char* list = pies ? "pies" : "potions";
    // The order of the tests matters: root is dereferenced only when it holds a value, and looked
    // up by key only when it is an object.
    if (!root || !root->is_object() || !(*root)[list].is_array()) {
        engine::log(std::string("recipes: ") + kRecipesPath + " has no \"" + list + "\" list");
        return out;
    }
    size_t index = 0;
    for (const engine::Json& entry : (*root)[list]) {
        // The index advances before the checks, so skipped entries count too and the logged
        // position, from 0, matches the file.
        const std::string where = std::string(kRecipesPath) + " " + list + "[" + std::to_string(index++) +
                                  "]";
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("ingredients") || !entry["ingredients"].is_array()) {
            engine::log("recipes: " + where + " needs a name and an ingredient list; skipped");
            continue;
        }
        PotionIngridiens r;
        r.nameRicipt = entry["name"].get<std::string>();
        r.favicon = PotionFavicon(r.nameRicipt);
        bool ok = true;
        for (const engine::Json& id : entry["ingredients"]) {
            // One element that is not a string rejects the whole entry; dropping just that element
            // would leave a different, shorter recipe.
            if (!id.is_string()) {
                ok = false;
                break;
            }
            r.n1.push_back(id.get<std::string>());
        }
        if (!ok || r.n1.empty() || r.n1.size() > 4) {
            engine::log("recipes: " + where + " (" + r.nameRicipt +
                        "): the ingredients must be 1 to 4 identifiers; skipped");
            continue;
        }
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace tavelle
