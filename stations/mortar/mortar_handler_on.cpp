/*
 * Ends the mortar game at the first release after PorridgeGenerator has cleared canChange, and
 * hides the third shell button for as long as this component is enabled.
 */
#include "stations/mortar/mortar_handler_on.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "stations/mortar/porridge_generator.h"
#include "stations/shell_third_button.h"

namespace tavelle {

void MortarHandlerOn::Play() {
    if (polygon) polygon->setEnabled(true);
    if (body) body->bodyType = engine::BodyType2D::Dynamic;
}

void MortarHandlerOn::Release() {
    if (PorridgeGenerator::canChange || opened_) return;
    // Set before the panel is looked for, so a missing panel is logged once and not at each
    // release.
    opened_ = true;
    if (panel) panel->OpenPanel();
    else
        engine::log("MortarHandlerOn " + gameObject()->path() +
                    ": no success panel; the mash is not credited");
}

void MortarHandlerOn::onEnable() { ShowThirdShellButton(false); }

void MortarHandlerOn::onDisable() { ShowThirdShellButton(true); }

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::MortarHandlerOn, "MortarHandlerOn")
ENGINE_OPERATION(tavelle::MortarHandlerOn, "Play", &tavelle::MortarHandlerOn::Play)
