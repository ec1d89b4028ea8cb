/*
 * Reads and writes each spot's condition under a key built from the spot's name, stamps the end
 * times of the growing steps, and looks up pictures for stored plant identifiers. The static
 * methods need no instance; LoadSprite depends on the table that BuildTable fills during awake.
 * DisableButtons and EnableButtons work as a pair through parked_, which holds the purchase
 * controls' positions between the two calls.
 */
#include "garden/plant_garden_manager.h"

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "garden/garden_beds.h"
#include "garden/tutor_step.h"

namespace tavelle {

int PlantGardenManager::GetCondition(const std::string& spot) {
    return Game::prefs().getInt(spot + "Condition");
}

void PlantGardenManager::UpdateCondition(const std::string& spot, int c) {
    engine::log("condition of " + spot + ": " + std::to_string(c));
    Game::prefs().setInt(spot + "Condition", c);
}

// The mushroom test decides the key as well as the duration: only the mushroom branch appends
// "Time", so other callers must pass the complete key.
void PlantGardenManager::UpdateCondition2(const std::string& key) {
    if (garden::IsMushroomSpot(key))
        garden::WriteStamp(key + "Time", garden::FromNow(garden::kMushroomGrowthSeconds));
    else garden::WriteStamp(key, garden::FromNow(garden::kWateringSeconds));
}

void PlantGardenManager::UpdateCondition3(const std::string& key) {
    garden::WriteStamp(key, garden::FromNow(garden::kFertilizingSeconds));
}

void PlantGardenManager::awake() { BuildTable(); }

void PlantGardenManager::BuildTable() {
    table_.clear();
    if (names.size() != sprites.size())
        engine::log("PlantGardenManager on " + gameObject()->path() + ": " + std::to_string(names.size()) +
                    " names but " + std::to_string(sprites.size()) +
                    " sprites; the extra names have no picture");
    for (size_t k = 0; k < names.size() && k < sprites.size(); ++k) table_[names[k]] = sprites[k];
    // Set after the loop, so defoltSprite wins even if names also lists "Null".
    table_["Null"] = defoltSprite;
    isLoaded = true;
}

std::string PlantGardenManager::LoadSprite(const std::string& key) {
    const std::string name = Game::prefs().getString(key, "");
    auto it = table_.find(name);
    if (it == table_.end()) {
        engine::log("PlantGardenManager: no ripe-plant picture for \"" + name + "\" (under " + key + ")");
        return "";
    }
    return it->second;
}

void PlantGardenManager::DisableButtons() {
    for (auto& o : buttonsGame)
        if (o)
            for (auto* c : o->getComponents<engine::Collider2D>()) c->setEnabled(false);
    if (!isGarden) return;
    parked_.clear();
    for (auto& o : _colliderBuy) {
        // An empty reference still gets an entry, so that index k means the same control in
        // parked_ and _colliderBuy when EnableButtons puts them back.
        parked_.push_back(o ? o->transform().localPosition() : glm::vec3(0.f));
        if (o) o->transform().setLocalPosition({-10.f, -10.f, -10.f});
    }
}

void PlantGardenManager::EnableButtons() {
    // Before stage 18 the call changes nothing: colliders stay as they are and parked controls
    // stay parked.
    if (TutorStage() < 18) return;
    for (auto& o : buttonsGame)
        if (o)
            for (auto* c : o->getComponents<engine::Collider2D>()) c->setEnabled(true);
    if (!isGarden) return;
    // Without a preceding DisableButtons parked_ is empty and no control moves.
    for (size_t k = 0; k < _colliderBuy.size() && k < parked_.size(); ++k)
        if (_colliderBuy[k]) _colliderBuy[k]->transform().setLocalPosition(parked_[k]);
    parked_.clear();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PlantGardenManager, "PlantGardenManager")
ENGINE_OPERATION(tavelle::PlantGardenManager, "DisableButtons", &tavelle::PlantGardenManager::DisableButtons)
ENGINE_OPERATION(tavelle::PlantGardenManager, "EnableButtons", &tavelle::PlantGardenManager::EnableButtons)

TAVELLE_CLASS_RESET(tavelle::PlantGardenManager, &tavelle::PlantGardenManager::ResetStatics)
