/*
 * Gives its own transform a fixed local position and enables each bound image, skipping empty
 * references; a repeated call gives the same result.
 */
#include "shell/load_aspect_rotation_ui.h"

#include "engine/scene/operations.h"

namespace tavelle {

void LoadAspectRotationUI::SetPos() {
    transform().setLocalPosition({-5000.f, 125.6f, 0.f});
    for (auto& img : NextBackButton)
        if (img) img->setEnabled(true);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LoadAspectRotationUI, "LoadAspectRotationUI")
ENGINE_OPERATION(tavelle::LoadAspectRotationUI, "SetPos", &tavelle::LoadAspectRotationUI::SetPos)
