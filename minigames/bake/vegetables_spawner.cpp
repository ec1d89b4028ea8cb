/*
 * Runs the stream of falling vegetables and decides when the round is won. The open spawn points
 * are the score: subscribe lists one for each circle, a catch calls disableSpawnPoint, which
 * removes that circle's point, and the spawn routine reports the win once none is left. ResetRound
 * has to run before a new SpawnVegetables, because only it fills the list again.
 */
#include "minigames/bake/vegetables_spawner.h"

#include <algorithm>

#include "core/game.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/time/scheduler.h"

namespace tavelle {

void VegetablesSpawner::awake() {
    subscribe();
    factory_.vegetablesConfig.speed = speed;
    for (int t : types) factory_.vegetablesConfig.types.push_back(static_cast<VegetablesType>(t));
    for (int t : spriteTypes) factory_.vegetablesConfig.spriteTypes.push_back(static_cast<VegetablesType>(t));
    factory_.vegetablesConfig.sprites = sprites;
    factory_.randomVegetablesTypeChance = randomVegetablesTypeChance;
    factory_.vegetablesPoolSize = vegetablesPoolSize;
    // Comes last because Initialize makes vegetablesPoolSize copies straight away.
    factory_.Initialize(vegetablesTemplate.get(), vegetablesParent.get());
}

// Clearing first keeps points from being listed twice on a later round. The handlers are set again
// because each catch removes its circle's handler.
void VegetablesSpawner::subscribe() {
    spawnPoints_.clear();
    for (auto& zone : circleZones) {
        if (!zone) continue;
        zone->OnDisableSpawnPoint = [this](CircleZone& z) { disableSpawnPoint(z); };
        spawnPoints_.push_back(zone->spawnPoint);
    }
}

void VegetablesSpawner::ResetRound() {
    StopSpawning();
    // Goes through all copies, not just the pooled ones, to take down those still falling.
    // Returning one changes only the pooled list, so this loop's list stays intact.
    for (const auto& v : factory_.vegetablesPool.all())
        if (v) factory_.vegetablesPool.ReturnVegetables(v.get());
    for (auto& zone : circleZones)
        if (zone) zone->gameObject()->setActive(true);
    subscribe();
    if (engine::Image* bar = progressBar.get()) bar->fillAmount = 0.f;
}

void VegetablesSpawner::SpawnVegetables(const PieRecipe& recipe) {
    selectedRecipe_ = recipe;
    // Ends an earlier routine first, so two never spawn side by side.
    StopSpawning();
    spawn_ = startRoutine(spawn());
}

void VegetablesSpawner::StopSpawning() {
    if (spawn_) stopRoutine(spawn_);
    spawn_ = 0;
}

// Returns a fresh list, so a circle can deactivate a vegetable while looping over it.
std::vector<Vegetables*> VegetablesSpawner::falling() const {
    std::vector<Vegetables*> out;
    for (const auto& v : factory_.vegetablesPool.all())
        if (v && v->gameObject()->activeInHierarchy()) out.push_back(v.get());
    return out;
}

engine::Routine VegetablesSpawner::spawn() {
    for (;;) {
        if (spawnPoints_.empty()) {
            factory_.HideVegetables();
            // Cleared before the callback, so a handler that calls StopSpawning does not try to
            // stop the routine it is called from.
            spawn_ = 0;
            if (OnGameWon) OnGameWon();
            co_return;
        }
        // The point is drawn apart from the kind, so a vegetable can fall towards a circle that
        // does not want it.
        const auto index = static_cast<size_t>(
            Game::random().range(0, static_cast<int>(spawnPoints_.size())));
        Vegetables* v = factory_.CreateRandomVegetables(*this, selectedRecipe_);
        if (v && spawnPoints_[index])
            v->gameObject()->transform().setPosition(spawnPoints_[index]->transform().position());
        co_await engine::waitSeconds(spawnInterval);
    }
}

void VegetablesSpawner::disableSpawnPoint(CircleZone& zone) {
    // Each catch adds a quarter: 0.25, 0.5, 0.75, then 1 on the fourth.
    if (engine::Image* bar = progressBar.get()) bar->fillAmount = std::min(1.f, bar->fillAmount + 0.25f);
    zone.OnDisableSpawnPoint = nullptr;
    engine::GameObject* point = zone.spawnPoint.get();
    spawnPoints_.erase(
        std::remove_if(spawnPoints_.begin(), spawnPoints_.end(),
                       [point](const engine::Ref<engine::GameObject>& p) { return p.get() == point; }),
        spawnPoints_.end());
    // Switching the circle off also closes its catch window through onDisable.
    zone.gameObject()->setActive(false);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::VegetablesSpawner, "VegetablesSpawner")
