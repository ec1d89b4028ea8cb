#pragma once
// The vegetable selector of the greenhouse: a panel of vegetable cards
// that slides from its start position to the centre of the screen for the
// bed being served, and back when it closes. While it is open a shade
// (`Blure`) takes every touch around the panel.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class LoadInfoAboutBedGreenhouse;
class PlantGardenManager;

class PlentPlusVegetables : public engine::Component {
public:
    engine::Ref<engine::GameObject> Selector;
    engine::Ref<LoadInfoAboutBedGreenhouse> loadInfoAboutBedGreenhouse;
    engine::Ref<engine::GameObject> Blure;
    engine::Ref<PlantGardenManager> _plantGardenManager;

    static void describe(engine::TypeBuilder<PlentPlusVegetables>& t);

    bool IsOpen() const { return open_; }
    void SelectorOpen(LoadInfoAboutBedGreenhouse* bed);
    void CLOSESESE();

    void awake() override;

private:
    engine::Routine slide(glm::vec3 from, glm::vec3 to);
    glm::vec3 start_{0.f};
    bool open_ = false;
};

}  // namespace tavelle
