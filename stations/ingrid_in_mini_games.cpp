/*
 * Keeps the ingredient a station is working on and turns its name into a picture and, for the
 * double boiler, a liquid colour. Two tables keyed by name are built from parallel lists, in awake
 * or on the first SetParam, whichever comes first, and SetParam looks the name up in them. The
 * colour is a static shared by all records; ResetStatics sets it back to white.
 */
#include "stations/ingrid_in_mini_games.h"

#include "core/class_reset.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace tavelle {

void IngridInMiniGames::ResetStatics() { wotherColor = glm::vec4(1.f); }

void IngridInMiniGames::awake() { buildTables(); }

void IngridInMiniGames::buildTables() {
    speciesSprite.clear();
    DBcolors.clear();
    const std::string where = "IngridInMiniGames on " + gameObject()->path();
    if (sprites.size() > names.size())
        engine::log(where + ": " + std::to_string(sprites.size()) + " sprites but " +
                    std::to_string(names.size()) + " names; the extra sprites are ignored");
    // A name listed twice keeps its last picture; a name past the end of `sprites` gets no entry.
    for (size_t k = 0; k < sprites.size() && k < names.size(); ++k) speciesSprite[names[k]] = sprites[k];
    if (nameGame != "CoffeeGrinder") {
        if (colors.size() > names.size())
            engine::log(where + ": " + std::to_string(colors.size()) + " colours but " +
                        std::to_string(names.size()) + " names; the extra colours are ignored");
        for (size_t k = 0; k < colors.size() && k < names.size(); ++k) DBcolors[names[k]] = colors[k];
    }
    built_ = true;
}

void IngridInMiniGames::SetParam(const std::string& name, const std::string& icon) {
    // Without this, a commit ahead of awake would find empty tables.
    if (!built_) buildTables();
    nameFlower = name;
    sprite = icon;
    const std::string where = "IngridInMiniGames on " + gameObject()->path();
    // `sprite` keeps the card icon in every station; just the renderers may get another picture.
    std::string shown = icon;
    if (nameGame == "CoffeeGrinder") {
        auto it = speciesSprite.find(name);
        if (it != speciesSprite.end()) shown = it->second;
        else engine::log(where + ": no station picture for \"" + name + "\"; the card icon is shown");
    }
    for (auto& r : spriteRenderers)
        if (r) r->sprite = shown;
    if (nameGame == "DoubleBoiler") {
        auto it = DBcolors.find(name);
        if (it != DBcolors.end()) wotherColor = it->second;
        else engine::log(where + ": no liquid colour for \"" + name + "\"");
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::IngridInMiniGames, "IngridInMiniGames")
TAVELLE_CLASS_RESET(tavelle::IngridInMiniGames, &tavelle::IngridInMiniGames::ResetStatics)
