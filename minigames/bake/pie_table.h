#pragma once
// The pie table: five pies, each baked from four vegetables in circle order
// (vegetable k belongs to circle k), and the stock key that counts the pies
// of that kind. The same keys are read by the deliveries and the books.
#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavelle {

enum class PieType {
    PumpkinPie = 0,
    FavoriteTreatOfFrogs = 1,
    BrusselsMystery = 2,
    FireMagic = 3,
    WitchCabbage = 4
};

enum class VegetablesType {
    Carrot = 0,
    Basil = 1,
    Artichoke = 2,
    BrusselsSprouts = 3,
    Cauliflower = 4,
    Paprika = 5,
    Pumpkin = 6,
    Radish = 7,
    Dill = 8,
    BlackPepper = 9,
    Saffron = 10,
};

constexpr int kPieCount = 5;
constexpr int kVegetableCount = 11;

// The stock key of a pie ("theMagicOfFire" for FireMagic).
const char* PieStockKey(PieType type);
// The pie whose stock key is `key`, if any.
std::optional<PieType> PieTypeFromKey(const std::string& key);
// The vegetable's picture (the ingredient sprite that falls).
const char* VegetableSprite(VegetablesType type);

// The uniform scale a falling vegetable takes for its sprite: the sizes of
// the pictures differ, so a few named pictures are scaled to look alike.
// Any other name leaves the scale as it is.
std::optional<float> FallingSpriteScale(const std::string& spriteName);

// Circle sprite of each vegetable, registered by the scene's
// VegetableSpriteMapping (empty until then).
struct VegetableColorMapping {
    static std::map<VegetablesType, std::string>& ColorMap();
};

struct PieRecipe {
    std::array<std::string, 4> circlesColor;
    std::array<VegetablesType, 4> requiredVegetables{};
    PieType pieType = PieType::PumpkinPie;

    PieRecipe() = default;
    // Each circle takes its vegetable's colour from the colour map; a
    // vegetable the map lacks leaves its circle without a sprite.
    PieRecipe(std::initializer_list<VegetablesType> vegetables, PieType type);
};

struct RecipeManager {
    // The five recipes in PieType order, built on first use.
    static std::vector<PieRecipe>& recipes();
    // Builds the list again (after the colour sprites are registered).
    static void Rebuild();
    static PieRecipe GetRecipes(PieType pieType);
};

}  // namespace tavelle
