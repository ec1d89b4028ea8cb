/*
 * Ties the wallet button's image to this component's enabled state: enabling turns the image off,
 * disabling turns it on again. The button is reached through a static reference of
 * MoneyController, so no scene field needs wiring.
 */
#include "stations/hide_pluse_in_games.h"

#include "core/money_controller.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace tavelle {

namespace {
void setWalletButtonShown(const engine::GameObject& self, bool shown) {
    engine::GameObject* button = MoneyController::collider2Dsd.get();
    engine::Image* image = button ? button->getComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::log("HidePluseInGames on " + self.path() + ": no wallet button to " +
                    (shown ? "show" : "hide"));
        return;
    }
    // Just the image component is switched; the button object itself stays active.
    image->setEnabled(shown);
}
}  // namespace

void HidePluseInGames::onEnable() { setWalletButtonShown(*gameObject(), false); }

void HidePluseInGames::onDisable() { setWalletButtonShown(*gameObject(), true); }

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::HidePluseInGames, "HidePluseInGames")
