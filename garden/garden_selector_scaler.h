#pragma once
// The seed selector panel's animations and the watering and fertilizing
// of the spot it serves.
//
//   gPanel      the panel; its first child is the card area
//   gObject     the card strip; its first child is the strip's content
//   image       the panel's board
//   Buttons0, Buttons1   the two action-button groups
//   locationsColliders   the scene's location controls
//   _plentGarden, PIG    the spot being served and its planting control
//   comeBack1..3         rest positions of image, strip and content
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class CardInSelectorGardenController;
class LocationsColliders;
class PlantInGarden;
class PlentGarden;
class SetPosTypes;

class GardenSelectorScaler : public engine::Component {
public:
    engine::Ref<engine::GameObject> gPanel;
    engine::Ref<engine::GameObject> gObject;
    engine::Ref<engine::GameObject> image;
    engine::Ref<engine::GameObject> Buttons0;
    engine::Ref<engine::GameObject> Buttons1;
    engine::Ref<LocationsColliders> locationsColliders;
    engine::Ref<PlentGarden> _plentGarden;
    engine::Ref<PlantInGarden> PIG;
    glm::vec3 comeBack1{0.f};
    glm::vec3 comeBack2{0.f};
    glm::vec3 comeBack3{0.f};

    static void describe(engine::TypeBuilder<GardenSelectorScaler>& t);

    // The start of the opening: panel sizes and start positions.
    void PrintEvent();
    // The opening: the board and the cards slide in over 2 s.
    void NextAnim();
    // Closes the panel: the cards go, the big selector slides out.
    void Close();
    // The closing animation back to the rest positions.
    void CloseAnim();
    void Reload(CardInSelectorGardenController* card, SetPosTypes* setPos, const std::string& name,
                PlentGarden* plentGarden);
    void Water();
    void Fertilize();
    // Closes the action buttons and lets the garden be tapped again.
    void CloseActions();

private:
    engine::GameObject* cardArea() const;
    engine::GameObject* content() const;
    engine::Routine opening();
    engine::Routine closing();
    engine::Routine glide(glm::vec3 imageTo, glm::vec3 stripTo, glm::vec3 contentTo, float rate,
                          bool contentEased);
    engine::Routine reload(engine::Ref<CardInSelectorGardenController> card, engine::Ref<SetPosTypes> setPos,
                           std::string name, engine::Ref<PlentGarden> plentGarden);
};

}  // namespace tavelle
