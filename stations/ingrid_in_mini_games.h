#pragma once
// The current-ingredient record of a station game: which raw ingredient
// was committed in the ingredient sheet and how the station shows it. The
// success panel credits `nameFlower` + `nameGame` (a processed identifier
// such as "turmericCoffeeGrinder"). The drying rack has one record per slot.
//
//   nameGame         the station suffix ("Drying", "CoffeeGrinder",
//                    "SpiceMortar", "DoubleBoiler")
//   nameFlower       the committed raw identifier ("" before a commit)
//   sprite           its card icon
//   spriteRenderers  renderers that show the ingredient inside the game
//   names            raw identifiers of the tables below
//   colors           liquid colour per name (the double boiler)
//   sprites          station picture per name (the grinder's beans)
//
// Built at start: speciesSprite (names -> sprites) and, except in the
// grinder, DBcolors (names -> colors).
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"

namespace tavelle {

class IngridInMiniGames : public engine::Component {
public:
    std::string nameGame;
    std::string nameFlower;
    std::string sprite;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    std::vector<std::string> names;
    std::vector<glm::vec4> colors;
    std::vector<std::string> sprites;

    std::map<std::string, glm::vec4> DBcolors;
    std::map<std::string, std::string> speciesSprite;

    // The double boiler's distillate colour, set by SetParam.
    static inline glm::vec4 wotherColor{1.f};

    static void describe(engine::TypeBuilder<IngridInMiniGames>& t) {
        t.field("nameGame", &IngridInMiniGames::nameGame)
            .field("nameFlower", &IngridInMiniGames::nameFlower)
            .field("sprite", &IngridInMiniGames::sprite)
            .field("spriteRenderers", &IngridInMiniGames::spriteRenderers)
            .field("names", &IngridInMiniGames::names)
            .field("colors", &IngridInMiniGames::colors)
            .field("sprites", &IngridInMiniGames::sprites);
    }

    void awake() override;
    // Records `nameFlower` with its card icon and shows it on the renderers:
    // the grinder shows the name's species picture, the other stations the
    // card icon; the double boiler also takes the name's liquid colour.
    void SetParam(const std::string& nameFlower, const std::string& sprite);
    // The processed identifier the success panel credits ("" before a commit).
    std::string ProcessedName() const { return nameFlower.empty() ? std::string() : nameFlower + nameGame; }

    static void ResetStatics();

private:
    void buildTables();
    bool built_ = false;
};

}  // namespace tavelle
