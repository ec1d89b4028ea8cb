/*
 * Switches two lists of scene objects on or off together, through set, which Enable and Disable
 * call with true and false.
 */
#include "garden/locations_colliders.h"

#include "engine/physics/collider2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/ui/button.h"

namespace tavelle {

void LocationsColliders::set(bool on) {
    // All 2D colliders on an object are switched, not just the first one; empty references are
    // skipped.
    for (auto& o : colliders)
        if (o)
            for (auto* c : o->getComponents<engine::Collider2D>()) c->setEnabled(on);
    for (auto& o : buttons)
        if (o)
            if (auto* b = o->getComponent<engine::Button>()) b->interactable = on;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LocationsColliders, "LocationsColliders")
ENGINE_OPERATION(tavelle::LocationsColliders, "Disable", &tavelle::LocationsColliders::Disable)
ENGINE_OPERATION(tavelle::LocationsColliders, "Enable", &tavelle::LocationsColliders::Enable)
