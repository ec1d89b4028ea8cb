#pragma once
// A panel that slides to the world origin (Open) and back (Close).
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class SwipeLocation : public engine::Component {
public:
    engine::Ref<engine::GameObject> location;
    glm::vec3 startPosition{0.f};

    static void describe(engine::TypeBuilder<SwipeLocation>& t) {
        t.field("location", &SwipeLocation::location);
    }
    void awake() override;
    void Open();
    void Close();

private:
    engine::Routine slide(glm::vec3 target);
};

}  // namespace tavelle
