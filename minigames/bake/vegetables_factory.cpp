/*
 * Supplies falling vegetables by reusing copies of one template. CreateRandomVegetables takes a
 * copy from the pool, draws its kind, sets speed and picture, and starts a routine on the owner
 * that returns it later. The pool keeps two lists: one of the copies ready for use, and one of
 * each copy it has kept, in use or not. Initialize has to run first, since a pool without a
 * template yields null.
 */
#include "minigames/bake/vegetables_factory.h"

#include <algorithm>

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace tavelle {

namespace {

// Sends `v` back to `pool` after `seconds`, caught or not; the pool belongs
// to the routine's owner, so it outlives the routine.
engine::Routine returnLater(engine::Ref<Vegetables> v, VegetablesObjectPool* pool, double seconds) {
    co_await engine::waitSeconds(seconds);
    // The vegetable may have been destroyed during the wait, so the reference is tested again.
    if (v) pool->ReturnVegetables(v.get());
}

}  // namespace

std::string VegetablesConfig::GetSpriteForVegetable(VegetablesType type) const {
    for (size_t i = 0; i < spriteTypes.size() && i < sprites.size(); ++i)
        if (spriteTypes[i] == type) return sprites[i];
    return {};
}

void VegetablesObjectPool::AddCopy() {
    engine::GameObject* prefab = prefab_.get();
    if (!prefab) return;
    engine::GameObject* copy = prefab->world().instantiate(*prefab, parent_.get());
    copy->setActive(false);
    Vegetables* v = copy->getComponent<Vegetables>();
    if (!v) {
        engine::log("VegetablesObjectPool: the template " + prefab->path() +
                    " has no Vegetables; nothing falls");
        prefab->world().destroy(copy);
        // Forgetting the template stops later draws from making, logging and destroying another
        // useless copy.
        prefab_ = {};
        return;
    }
    all_.emplace_back(v);
    pooledVegetables_.emplace_back(v);
}

// Takes from the back of the list. A destroyed copy reads as null and is skipped, and an empty
// list gets one new copy, so a fifth draw from a pool of four still succeeds.
Vegetables* VegetablesObjectPool::GetVegetables() {
    // Copies destroyed with their scene are dropped on the way.
    while (!pooledVegetables_.empty() || prefab_) {
        if (pooledVegetables_.empty()) AddCopy();
        if (pooledVegetables_.empty()) return nullptr;
        Vegetables* v = pooledVegetables_.back().get();
        pooledVegetables_.pop_back();
        if (!v) continue;
        v->gameObject()->setActive(true);
        return v;
    }
    return nullptr;
}

void VegetablesObjectPool::ReturnVegetables(Vegetables* v) {
    if (!v) return;
    v->gameObject()->setActive(false);
    // A vegetable can come back twice, from a round reset and from its own delayed routine. A
    // second entry would hand the same copy to two draws.
    if (std::none_of(pooledVegetables_.begin(), pooledVegetables_.end(),
                     [v](const engine::Ref<Vegetables>& p) { return p.get() == v; }))
        pooledVegetables_.emplace_back(v);
}

void VegetablesObjectPool::HideAllVegetables() {
    for (auto& p : pooledVegetables_)
        if (p) p->gameObject()->setActive(false);
}

void VegetablesFactory::Initialize(engine::GameObject* prefab, engine::GameObject* parent) {
    vegetablesPool = VegetablesObjectPool(prefab, parent);
    for (int i = 0; i < vegetablesPoolSize; ++i) vegetablesPool.AddCopy();
}

VegetablesType VegetablesFactory::RandomVegetablesType(const PieRecipe& recipe) const {
    engine::Random& rng = Game::random();
    // The minimum of 1 keeps the range below from being empty; at 1 or less, each draw comes from
    // the recipe.
    const int chance = std::max(1, randomVegetablesTypeChance);
    const bool fromRecipe = rng.range(0, chance) == 0;
    // With a chance of 2, half the draws come from the recipe. If all eleven kinds are listed
    // once, a given recipe kind turns up with 1/2 × 1/4 + 1/2 × 1/11, about 17 %.
    if (fromRecipe || vegetablesConfig.types.empty())
        return recipe.requiredVegetables[static_cast<size_t>(rng.range(0, 4))];
    const auto& types = vegetablesConfig.types;
    return types[static_cast<size_t>(rng.range(0, static_cast<int>(types.size())))];
}

// The copy is already active on return but still where it was last; the caller has to place it.
Vegetables* VegetablesFactory::CreateRandomVegetables(engine::Component& owner, const PieRecipe& recipe) {
    Vegetables* v = vegetablesPool.GetVegetables();
    if (!v) return nullptr;
    const VegetablesType type = RandomVegetablesType(recipe);
    v->speed = vegetablesConfig.speed;
    v->type = static_cast<int>(type);
    v->SetSprite(vegetablesConfig.GetSpriteForVegetable(type));
    owner.startRoutine(returnLater(engine::Ref<Vegetables>(v), &vegetablesPool, kReturnAfter));
    return v;
}

}  // namespace tavelle
