#pragma once
// The hearts row of the flight: one heart icon per heart the heroine has
// at start; a hit takes the last one away.
//
//   heartPrefab         the icon copied (inactive)
//   panelRectTransform  the row that holds the icons
//   characterController
#include <vector>

#include "engine/scene/registry.h"

namespace tavelle {

class CharacterController;

class CreateHearts : public engine::Component {
public:
    engine::Ref<engine::GameObject> heartPrefab;
    engine::Ref<engine::GameObject> panelRectTransform;
    engine::Ref<CharacterController> characterController;
    int imageCount = 0;
    std::vector<engine::Ref<engine::GameObject>> hearts;

    static void describe(engine::TypeBuilder<CreateHearts>& t);

    void start() override;
    // Hides and removes the last heart icon.
    void DeactivateHearts();
};

}  // namespace tavelle
