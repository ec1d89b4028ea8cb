#pragma once
// The scene's location controls, switched off together while the seed
// selector is open.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LocationsColliders : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> colliders;  // objects with 2D colliders
    std::vector<engine::Ref<engine::GameObject>> buttons;    // interface buttons

    static void describe(engine::TypeBuilder<LocationsColliders>& t) {
        t.field("colliders", &LocationsColliders::colliders).field("buttons", &LocationsColliders::buttons);
    }

    void Disable() { set(false); }
    void Enable() { set(true); }

private:
    void set(bool on);
};

}  // namespace tavelle
