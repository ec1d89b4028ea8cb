/*
 * Copies statusInside to the listed colliders when ControlCollider is called; changing the field
 * alone switches nothing, and empty entries are skipped.
 */
#include "stations/mortar/motar_manager.h"

#include "engine/scene/operations.h"

namespace tavelle {

void MotarManager::ControlCollider() {
    for (auto& c : colliders)
        if (c) c->setEnabled(statusInside);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::MotarManager, "MotarManager")
ENGINE_OPERATION(tavelle::MotarManager, "ControlCollider", &tavelle::MotarManager::ControlCollider)
