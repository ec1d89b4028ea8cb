#pragma once
// The garden scene's helper: reads and writes spot conditions, starts the
// timed steps, knows the ripe-plant picture of every plant, and switches
// the scene's other controls off while the seed selector is open.
//
//   defoltSprite    picture for "Null"
//   names, sprites  plant identifier -> ripe-plant picture (parallel)
//   buttonsGame     objects whose colliders are the scene's other controls
//   _colliderBuy    the bed purchase controls, parked while the selector is open
//   isGarden        this scene has bed purchase controls
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class PlantGardenManager : public engine::Component {
public:
    std::string defoltSprite;
    std::vector<std::string> names;
    std::vector<std::string> sprites;
    std::vector<engine::Ref<engine::GameObject>> buttonsGame;
    std::vector<engine::Ref<engine::GameObject>> _colliderBuy;
    bool isGarden = true;

    static inline bool isLoaded = false;

    static void describe(engine::TypeBuilder<PlantGardenManager>& t) {
        t.field("defoltSprite", &PlantGardenManager::defoltSprite)
            .field("names", &PlantGardenManager::names)
            .field("sprites", &PlantGardenManager::sprites)
            .field("buttonsGame", &PlantGardenManager::buttonsGame)
            .field("_colliderBuy", &PlantGardenManager::_colliderBuy)
            .field("isGarden", &PlantGardenManager::isGarden);
    }

    static int GetCondition(const std::string& spot);
    static void UpdateCondition(const std::string& spot, int c);
    // A mushroom spot key: its growth time now + 8 s under key + "Time";
    // any other key (callers pass S + "TimerWater"): now + 5 s under key.
    static void UpdateCondition2(const std::string& key);
    // now + 15 s under key (callers pass S + "TimerFertilize").
    static void UpdateCondition3(const std::string& key);

    // Builds the identifier -> picture table (failures are logged and skipped).
    void BuildTable();
    // The ripe-plant picture of the identifier stored under `key`; "" when unknown.
    std::string LoadSprite(const std::string& key);

    void DisableButtons();
    // Only from tutorial stage 18 on.
    void EnableButtons();

    void awake() override;
    static void ResetStatics() { isLoaded = false; }

private:
    std::map<std::string, std::string> table_;
    std::vector<glm::vec3> parked_;
};

}  // namespace tavelle
