#pragma once
// Switches a set of the mortar's colliders on or off together (for example
// while a panel lies over the bowl).
//
//   statusInside  what ControlCollider sets: true switches them on
//   colliders     the colliders
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/scene/registry.h"

namespace tavelle {

class MotarManager : public engine::Component {
public:
    bool statusInside = false;
    std::vector<engine::Ref<engine::Collider2D>> colliders;

    static void describe(engine::TypeBuilder<MotarManager>& t) {
        t.field("statusInside", &MotarManager::statusInside).field("colliders", &MotarManager::colliders);
    }

    // Every collider enabled = statusInside.
    void ControlCollider();
};

}  // namespace tavelle
