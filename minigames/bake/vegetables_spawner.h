#pragma once
// The pie game's spawner: once a pie is chosen it drops a vegetable at one of
// the spawn points still in play every `spawnInterval` seconds. A catch at a
// circle fills a quarter of the progress bar and takes that circle and its
// spawn point out of play; when none is left the game is won.
//
//   vegetablesTemplate  the falling vegetable that is copied (inactive)
//   vegetablesParent    where the copies live
//   speed, types        fall speed; every kind that may fall
//   spriteTypes, sprites  the falling picture of each kind
//   randomVegetablesTypeChance, vegetablesPoolSize   see VegetablesFactory
//   spawnInterval       seconds between two vegetables
//   circleZones         the four circles
//   progressBar         its fill grows by 0.25 per catch
#include <functional>
#include <vector>

#include "engine/scene/registry.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "minigames/bake/circle_zone.h"
#include "minigames/bake/vegetables_factory.h"

namespace tavelle {

class VegetablesSpawner : public engine::Component {
public:
    engine::Ref<engine::GameObject> vegetablesTemplate;
    engine::Ref<engine::GameObject> vegetablesParent;
    float speed = 3.f;
    std::vector<int> types;
    std::vector<int> spriteTypes;
    std::vector<std::string> sprites;
    int randomVegetablesTypeChance = 2;
    int vegetablesPoolSize = 4;
    float spawnInterval = 1.f;
    std::vector<engine::Ref<CircleZone>> circleZones;
    engine::Ref<engine::Image> progressBar;

    std::function<void()> OnGameWon;

    static void describe(engine::TypeBuilder<VegetablesSpawner>& t) {
        t.field("vegetablesTemplate", &VegetablesSpawner::vegetablesTemplate)
            .field("vegetablesParent", &VegetablesSpawner::vegetablesParent)
            .field("speed", &VegetablesSpawner::speed)
            .field("types", &VegetablesSpawner::types)
            .field("spriteTypes", &VegetablesSpawner::spriteTypes)
            .field("sprites", &VegetablesSpawner::sprites)
            .field("randomVegetablesTypeChance", &VegetablesSpawner::randomVegetablesTypeChance)
            .field("vegetablesPoolSize", &VegetablesSpawner::vegetablesPoolSize)
            .field("spawnInterval", &VegetablesSpawner::spawnInterval)
            .field("circleZones", &VegetablesSpawner::circleZones)
            .field("progressBar", &VegetablesSpawner::progressBar);
    }

    void awake() override;
    void SpawnVegetables(const PieRecipe& recipe);
    void StopSpawning();
    // Every circle and spawn point back in play, the bar empty and nothing
    // falling: a fresh round.
    void ResetRound();

    // The vegetables falling now (active copies of the pool).
    std::vector<Vegetables*> falling() const;
    const std::vector<engine::Ref<engine::GameObject>>& spawnPoints() const { return spawnPoints_; }
    bool spawning() const { return spawn_ != 0; }
    VegetablesFactory& factory() { return factory_; }
    const PieRecipe& selectedRecipe() const { return selectedRecipe_; }

private:
    void subscribe();
    void disableSpawnPoint(CircleZone& zone);
    engine::Routine spawn();
    VegetablesFactory factory_;
    std::vector<engine::Ref<engine::GameObject>> spawnPoints_;
    PieRecipe selectedRecipe_;
    engine::RoutineId spawn_ = 0;
};

}  // namespace tavelle
