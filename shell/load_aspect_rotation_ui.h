#pragma once
// Moves the recipe panel's page off screen and shows the images of its
// next/back buttons (bound to a button in the potions book).
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace tavelle {

class LoadAspectRotationUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> NextBackButton;
    static void describe(engine::TypeBuilder<LoadAspectRotationUI>& t) {
        t.field("NextBackButton", &LoadAspectRotationUI::NextBackButton);
    }
    void SetPos();
};

}  // namespace tavelle
