#pragma once
// Where the falling vegetables come from. VegetablesObjectPool keeps the
// inactive copies of a template (last in, first out, one more copy made when
// it runs dry); VegetablesFactory draws a vegetable's kind, dresses a pooled
// copy and sends it back to the pool 12 s later, caught or not.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "minigames/bake/pie_table.h"
#include "minigames/bake/vegetables.h"

namespace tavelle {

struct VegetablesConfig {
    float speed = 3.f;
    std::vector<VegetablesType> types;  // every kind that may fall
    std::vector<VegetablesType> spriteTypes;
    std::vector<std::string> sprites;  // the falling picture of spriteTypes[i]
    // The picture of the first pair of that kind ("" when none).
    std::string GetSpriteForVegetable(VegetablesType type) const;
};

class VegetablesObjectPool {
public:
    VegetablesObjectPool() = default;
    VegetablesObjectPool(engine::GameObject* prefab, engine::GameObject* parent)
        : prefab_(prefab), parent_(parent) {}

    // A copy made inactive and put in the pool.
    void AddCopy();
    // The last pooled vegetable, activated (a new copy when the pool is empty);
    // null without a template.
    Vegetables* GetVegetables();
    void ReturnVegetables(Vegetables* v);
    void HideAllVegetables();

    size_t pooled() const { return pooledVegetables_.size(); }
    // Every vegetable this pool made.
    const std::vector<engine::Ref<Vegetables>>& all() const { return all_; }

private:
    engine::Ref<engine::GameObject> prefab_;
    engine::Ref<engine::GameObject> parent_;
    std::vector<engine::Ref<Vegetables>> pooledVegetables_;
    std::vector<engine::Ref<Vegetables>> all_;
};

class VegetablesFactory {
public:
    static constexpr double kReturnAfter = 12.0;

    VegetablesConfig vegetablesConfig;
    int randomVegetablesTypeChance = 2;
    int vegetablesPoolSize = 4;
    VegetablesObjectPool vegetablesPool;

    void Initialize(engine::GameObject* prefab, engine::GameObject* parent);
    // A vegetable from the pool with a drawn kind, the config's speed and its
    // picture; `owner` runs its way back to the pool.
    Vegetables* CreateRandomVegetables(engine::Component& owner, const PieRecipe& recipe);
    // One draw in randomVegetablesTypeChance takes a kind of the recipe, the
    // others any kind that may fall.
    VegetablesType RandomVegetablesType(const PieRecipe& recipe) const;
    void HideVegetables() { vegetablesPool.HideAllVegetables(); }
};

}  // namespace tavelle
