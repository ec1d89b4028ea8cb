#pragma once
// Shows one of its child variants by a stored number: an object named after
// a gift flag (say "kettle") shows entry 1 once the flag is 1, entry 0 before.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LoadSpecialItems : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> gameObjects;

    static void describe(engine::TypeBuilder<LoadSpecialItems>& t) {
        t.field("gameObjects", &LoadSpecialItems::gameObjects);
    }
    void onEnable() override;
};

}  // namespace tavelle
