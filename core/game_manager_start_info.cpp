/*
 * Writes the store entries a new player begins with: the first beds, the known recipes, the money
 * and the owned items. Progress goes through the seed helpers, which keep what is already stored,
 * while fixed unlocks are simply set to 1.
 */
#include "core/game.h"
#include "core/game_manager.h"
#include "core/store_conventions.h"

namespace tavelle {
namespace {

// Reads with the default and writes the result back: a missing "PlayerMoneyCoins" becomes 3000, a
// stored 120 stays 120.
void seedInt(const std::string& key, int def) {
    auto& p = Game::prefs();
    p.setInt(key, p.getInt(key, def));
}

void seedString(const std::string& key, const std::string& def) {
    auto& p = Game::prefs();
    p.setString(key, p.getString(key, def));
}

// The recipes a new player knows.
const char* const kStartRecipes[] = {"PotionTiredBool",
                                     "SerenityPotionBool",
                                     "ThePowerOfThoughtBool",
                                     "PotionOfPurityBool",
                                     "EuphoricElixirBool",
                                     "pumpkinPieBool",
                                     "brusselsMysteryBool",
                                     "favoriteTreatOfFrogsBool",
                                     "theMagicOfFireBool",
                                     "witchCabbageBool",
                                     "ArielBool"};

}  // namespace

void GameManager::SetStartInfo() {
    auto& p = Game::prefs();
    p.setInt("Veg1", 1);  // the first greenhouse bed
    seedString("LangName", "en_US");
    p.setInt("herbs11Erth1", 1);  // the first garden bed
    for (const char* recipe : kStartRecipes) p.setInt(recipe, 1);
    seedInt("PlayerMoneyCoins", 3000);
    seedInt("PlayerMoneyCristals", 0);
    for (const char* key : {"id5", "id23", "id24"}) seedInt(key, 1);
    for (int i = 0; i <= 37; ++i) {
        // These must match the three id keys seeded above: ids5 gets firstOwned() just as id5 gets
        // 1, while ids6 gets empty().
        const bool placed = i == 5 || i == 23 || i == 24;
        seedString("ids" + std::to_string(i), placed ? OwnershipList::firstOwned() : OwnershipList::empty());
    }
}

}  // namespace tavelle
