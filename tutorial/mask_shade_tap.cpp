/*
 * Hands a click to the nearest ancestor that has a MaskNewLogic; the search starts at the parent,
 * and with no such ancestor the click does nothing.
 */
#include "tutorial/mask_shade_tap.h"

#include "engine/scene/game_object.h"
#include "tutorial/mask_new_logic.h"

namespace tavelle {

void MaskShadeTap::onPointerClick(const engine::PointerEvent&) {
    for (engine::GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (auto* mask = p->getComponent<MaskNewLogic>()) {
            mask->TapOutside();
            return;
        }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::MaskShadeTap, "MaskShadeTap")
