#pragma once
// The recipe page of the potions book: the potion's (or pie's) picture,
// name, description and constellation, and one card per ingredient. Two
// ingredients use the short page, three or four the long one; pies have no
// constellation.
#include <map>
#include <string>
#include <vector>

#include "cauldron/potion_ingridiens.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class CardInPotionsBook;

class ReciptControl : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> NextBackButton;  // page-turn buttons
    int indexPage = 0;                                            // not used
    engine::Ref<engine::GameObject> _sheet;                       // long layout
    engine::Ref<engine::GameObject> _shortSheet;                  // short layout
    engine::Ref<engine::GameObject> faviconPotion;
    engine::Ref<engine::GameObject> namePotion;
    engine::Ref<engine::GameObject> description;
    std::vector<std::string> starsLines;  // constellation pictures, in recipe order
    engine::Ref<engine::GameObject> imageStars;
    engine::Ref<engine::GameObject> temp;  // not used
    std::vector<engine::Ref<CardInPotionsBook>> cards;
    std::vector<std::string> designation;  // ingredient identifier -> picture
    std::vector<std::string> favicone;
    engine::Ref<engine::GameObject> page;  // shown when a recipe is filled in

    // The recipe table: the potions, then the pies (the cauldron's table).
    std::vector<PotionIngridiens> recipts;
    std::map<std::string, std::string> sprites;
    std::string shown;  // the potion or pie on the page

    static constexpr float kPieScale = 0.65f;
    static constexpr float kStarsScale = 0.7f;

    static void describe(engine::TypeBuilder<ReciptControl>& t);
    void awake() override;

    void SetInformation(const std::string& potionName);
    // Index of the recipe, 0 when not found (logged).
    int reciptsP(const std::string& potionName);
    static bool IsPie(const std::string& name);
    // Hides the page again.
    void ClosePage();
    // The picture of a recipe's name ("potion_" + name).
    static std::string Picture(const std::string& name) { return PotionFavicon(name); }
    size_t shownIngredients() const { return shownIngredients_; }

private:
    void ensureLoaded();
    size_t shownIngredients_ = 0;
};

}  // namespace tavelle
