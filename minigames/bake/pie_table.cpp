/*
 * Holds the fixed data of the pie game and the lookups over it: stock keys, vegetable pictures,
 * falling scales and recipes. The enum numbers serve as array indexes, so the tables must keep the
 * enum order. Recipes take their circle sprites from the shared colour map at the moment they are
 * built, which is why a change to the map has to be followed by RecipeManager::Rebuild. Both the
 * map and the recipe list live in function-local statics, created on first use.
 */
#include "minigames/bake/pie_table.h"

#include <algorithm>

#include "core/class_reset.h"

namespace tavelle {

namespace {

// Indexed by PieType: entry 3 is "theMagicOfFire", the key of FireMagic. Reordering would count
// wins under another pie's key.
constexpr const char* kStockKeys[kPieCount] = {"pumpkinPie", "favoriteTreatOfFrogs", "brusselsMystery",
                                               "theMagicOfFire", "witchCabbage"};

// Indexed by VegetablesType, so entry 3 is the picture of BrusselsSprouts.
constexpr const char* kSprites[kVegetableCount] = {
    "carrot",  "basil",  "artichoke", "brusselsSprouts", "cauliflower", "paprika",
    "pumpkin", "radish", "dill",      "blackPepper",     "saffron"};

struct ScaleEntry {
    const char* name;
    float scale;
};

// Pictures drawn at other sizes than the rest, by exact name. The black
// pepper name carries combining marks (e + diaeresis, i + breve), exactly as
// the picture's name. The ingredient pictures are all drawn alike and keep
// the scale of the falling template.
const ScaleEntry kScales[] = {
    {"1._Морковь-1", 0.42f},
    {"2._Цветная_капуста-1", 0.33f},
    {"3._Тыква-1", 0.21f},
    {"3._Че\xcc\x88рныи\xcc\x86_Перец-2", 0.35f},
    {"4._Редиска", 0.3f},
    {"5._Перец-2", 0.3f},
    {"8._Артишок-2", 0.3f},
    {"8._Базилик", 0.3f},
    {"9._Брюссельская_капуста-2", 0.5f},
    {"9._Шафран", 0.4f},
    {"10._", 0.27f},
};

// The order inside the braces is the circle order: for PumpkinPie, circle 0 wants Pumpkin and
// circle 3 wants Paprika.
std::vector<PieRecipe> buildRecipes() {
    using V = VegetablesType;
    return {
        PieRecipe({V::Pumpkin, V::Carrot, V::Basil, V::Paprika}, PieType::PumpkinPie),
        PieRecipe({V::Radish, V::BrusselsSprouts, V::Dill, V::Cauliflower}, PieType::FavoriteTreatOfFrogs),
        PieRecipe({V::BrusselsSprouts, V::Artichoke, V::Dill, V::Radish}, PieType::BrusselsMystery),
        PieRecipe({V::Paprika, V::BlackPepper, V::Carrot, V::Basil}, PieType::FireMagic),
        PieRecipe({V::BrusselsSprouts, V::Cauliflower, V::Saffron, V::Artichoke}, PieType::WitchCabbage),
    };
}

}  // namespace

const char* PieStockKey(PieType type) {
    const int i = static_cast<int>(type);
    // The range check matters because callers cast plain numbers to PieType, and such a cast is
    // not checked by the language.
    return i >= 0 && i < kPieCount ? kStockKeys[i] : "";
}

std::optional<PieType> PieTypeFromKey(const std::string& key) {
    for (int i = 0; i < kPieCount; ++i)
        if (key == kStockKeys[i]) return static_cast<PieType>(i);
    return std::nullopt;
}

const char* VegetableSprite(VegetablesType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kVegetableCount ? kSprites[i] : "";
}

// The whole name must match: "8._Базилик" gives 0.3, while "carrot" is not listed and gives no
// scale.
std::optional<float> FallingSpriteScale(const std::string& spriteName) {
    for (const ScaleEntry& e : kScales)
        if (spriteName == e.name) return e.scale;
    return std::nullopt;
}

std::map<VegetablesType, std::string>& VegetableColorMapping::ColorMap() {
    static std::map<VegetablesType, std::string> map;
    return map;
}

PieRecipe::PieRecipe(std::initializer_list<VegetablesType> vegetables, PieType type) : pieType(type) {
    size_t k = 0;
    for (VegetablesType v : vegetables) {
        // Vegetables after the fourth are ignored. With fewer than four, the remaining slots keep
        // the value 0, which is Carrot, and have no sprite.
        if (k >= requiredVegetables.size()) break;
        requiredVegetables[k] = v;
        const auto& map = VegetableColorMapping::ColorMap();
        auto it = map.find(v);
        circlesColor[k] = it == map.end() ? std::string() : it->second;
        ++k;
    }
}

std::vector<PieRecipe>& RecipeManager::recipes() {
    static std::vector<PieRecipe> list = buildRecipes();
    return list;
}

// Replaces the contents of the shared list, so references to its old elements end here. GetRecipes
// returns a copy, which a rebuild does not touch.
void RecipeManager::Rebuild() { recipes() = buildRecipes(); }

PieRecipe RecipeManager::GetRecipes(PieType pieType) {
    const auto& list = recipes();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const PieRecipe& r) { return r.pieType == pieType; });
    // A pie without a recipe yields the default one: type PumpkinPie, four Carrots and no circle
    // sprites.
    return it == list.end() ? PieRecipe() : *it;
}

}  // namespace tavelle

namespace {
void resetPieTable() {
    // Cleared before the rebuild, so the new recipes hold no sprites until a
    // VegetableSpriteMapping registers them again.
    tavelle::VegetableColorMapping::ColorMap().clear();
    tavelle::RecipeManager::Rebuild();
}
}  // namespace

TAVELLE_CLASS_RESET(tavelle::RecipeManager, &resetPieTable)
