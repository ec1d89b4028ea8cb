/*
 * Fetches the shared bar afresh on each call, so a call made before any bar exists simply does
 * nothing.
 */
#include "stations/shell_third_button.h"

#include "core/pool_objects.h"
#include "engine/scene/game_object.h"
#include "shell/ui_buttons_controller.h"

namespace tavelle {

void ShowThirdShellButton(bool shown) {
    UiButtonsController* bar = PoolObjects::uiButton.get();
    if (!bar || bar->buttons.size() < 3 || !bar->buttons[2]) return;
    bar->buttons[2]->setActive(shown);
}

}  // namespace tavelle
