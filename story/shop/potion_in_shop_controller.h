#pragma once
// A recipe card of the shop: the potion's name, the start of its
// description, and while the recipe is unknown its price and a buy button;
// once known, a button that opens the recipe page. A card whose price is 0
// (a recipe known from the start) unlocks as soon as it is shown. Every
// card also sells one potion for 100 coins, for a player who would rather
// not brew it.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class PotionInShopController : public engine::Component {
public:
    std::string namePotion;
    int limit = 12;                                     // most words of the description preview
    engine::Ref<engine::GameObject> reciptControl;      // a recipe page of the scene (else the shell's book)
    engine::Ref<engine::GameObject> sceneLoadedTutor5;  // the recipe lesson's step object
    engine::Ref<engine::GameObject> title;              // labels
    engine::Ref<engine::GameObject> preview;
    engine::Ref<engine::GameObject> priceLabel;  // the number on the card

    static constexpr int kPotionPrice = 100;

    static void describe(engine::TypeBuilder<PotionInShopController>& t) {
        t.field("namePotion", &PotionInShopController::namePotion)
            .field("limit", &PotionInShopController::limit)
            .field("reciptControl", &PotionInShopController::reciptControl)
            .field("sceneLoadedTutor5", &PotionInShopController::sceneLoadedTutor5)
            .field("title", &PotionInShopController::title)
            .field("preview", &PotionInShopController::preview)
            .field("priceLabel", &PotionInShopController::priceLabel);
    }

    void onEnable() override;
    // The first `limit` words of `text`, with "..." when words were cut.
    static std::string Preview(const std::string& text, int limit);
    int Price() const;
    void Buy();
    void BuyPotion();
    void SetRecipt();
    void Load();
    static bool GetInfoOfPotions(const std::string& namePotion);
    static void ChangeInfoOfPotions(const std::string& namePotion);
};

// The shop's shelf: a bottle per potion (each named by its potion), drawn
// in its colours once the recipe is known, else as a dim silhouette.
class PotionShelfController : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> potions;

    static void describe(engine::TypeBuilder<PotionShelfController>& t) {
        t.field("potions", &PotionShelfController::potions);
    }
    void start() override { UpdatePotions(); }
    void UpdatePotions();
};

}  // namespace tavelle
