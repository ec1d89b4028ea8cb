#include "shell/panel_hides_buttons.h"

#include "core/pool_objects.h"
#include "engine/scene/game_object.h"
#include "shell/scene_switcher.h"
#include "shell/ui_buttons_controller.h"

namespace tavelle {

void PanelHidesButtons::putAway(engine::GameObject* o) {
    // Only what is shown now is put away, once, so closing the panel brings
    // back nothing that a lesson or the sleep had hidden.
    if (!o || !o->activeSelf()) return;
    o->setActive(false);
    hidden_.emplace_back(o);
}

void PanelHidesButtons::onEnable() {
    backWasHidden_ = SceneSwitcher::uiButtonsHidden;
    if (!quickBookOnly) {
        // The scene switcher shows its back button every frame unless the
        // shell's buttons are marked hidden.
        SceneSwitcher::uiButtonsHidden = true;
        for (auto& b : SceneSwitcher::UiButtonsStatic) putAway(b.get());
        if (UiButtonsController* bar = PoolObjects::uiButton.get()) {
            for (auto& b : bar->buttons) putAway(b.get());
            putAway(bar->vizitors.get());
        }
    }
    putAway(PoolObjects::fastBook.get());
    for (auto& o : covered) putAway(o.get());
}

void PanelHidesButtons::onDisable() {
    if (!quickBookOnly) SceneSwitcher::uiButtonsHidden = backWasHidden_;
    for (auto& o : hidden_)
        if (o) o->setActive(true);
    hidden_.clear();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PanelHidesButtons, "PanelHidesButtons")
