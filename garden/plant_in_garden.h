#pragma once
// A spot's planting control: its tap opens the seed selector for the
// spot's seed group (or, on a planted garden spot, the action buttons).
//
//   nameFlower    the spot's seed group ("Herbs11", "Herbs", "Berries", "Spices", "Mashrooms1"...)
//   plant, cards, gardenSelector   the spot, the card controller, the panel
//   Selector      the big selector (slides from its start position to the centre)
//   Blure, TutorButton, buttonsAnim, lightss, ground, setPosTypes
//   itMashroom, itsGarden, tutor6
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace engine {
class SpriteRenderer;
}

namespace tavelle {

class AllPlantLight;
class ButtonSelectorController;
class CardInSelectorGardenController;
class GardenSelectorScaler;
class PlantGardenManager;
class PlentGarden;
class SetPosTypes;

class PlantInGarden : public engine::Component {
public:
    std::string nameFlower;
    engine::Ref<PlentGarden> plant;
    engine::Ref<CardInSelectorGardenController> cards;
    engine::Ref<GardenSelectorScaler> gardenSelector;
    engine::Ref<engine::GameObject> Selector;
    engine::Ref<engine::GameObject> Blure;
    engine::Ref<engine::GameObject> TutorButton;
    engine::Ref<ButtonSelectorController> buttonsAnim;
    engine::Ref<AllPlantLight> lightss;
    engine::Ref<engine::SpriteRenderer> ground;
    engine::Ref<SetPosTypes> setPosTypes;
    engine::Ref<PlantGardenManager> plantGardenManager;
    bool itMashroom = false;
    bool itsGarden = true;
    engine::Ref<engine::GameObject> tutor6;

    static inline bool isOpen = false;
    static inline std::string nameFlowers = "0";

    static void describe(engine::TypeBuilder<PlantInGarden>& t);

    // What a tap does.
    void OpenSelector();
    void SetIsOPen(bool b);
    // Slides the big selector back out.
    void CLOSESESE();
    // The garden comes back: highlights and shadows off, colliders on.
    void Close();

    void awake() override;
    // The seed bubble shows only over a free spot that is not being served.
    void update() override;
    void onPointerClick(const engine::PointerEvent&) override { OpenSelector(); }
    static void ResetStatics();

private:
    engine::Routine slideIn();
    engine::Routine slideOut();
    glm::vec3 selectorStart_{0.f};
};

}  // namespace tavelle
