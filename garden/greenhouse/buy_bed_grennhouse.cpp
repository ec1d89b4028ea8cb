/*
 * Sells one greenhouse bed and remembers the sale as the value 1 under the key nameBed. Both
 * onEnable() and Buy() read that value, the first to move an owned bed's control aside, the second
 * to avoid charging twice.
 */
#include "garden/greenhouse/buy_bed_grennhouse.h"

#include "core/game.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "garden/greenhouse/load_info_about_bed_greenhouse.h"
#include "shell/label_text.h"
#include "shell/refused_tap.h"
#include "shell/volume_value.h"

namespace tavelle {

void BuyBedGrennhouse::describe(engine::TypeBuilder<BuyBedGrennhouse>& t) {
    t.field("price", &BuyBedGrennhouse::price)
        .field("nameBed", &BuyBedGrennhouse::nameBed)
        .field("loadInfoAboutBedGreenhouse", &BuyBedGrennhouse::loadInfoAboutBedGreenhouse)
        .field("priceLabel", &BuyBedGrennhouse::priceLabel);
}

void BuyBedGrennhouse::onEnable() {
    if (priceLabel) SetLabelText(priceLabel.get(), MoneyController::AddDots(std::to_string(price)));
    if (!nameBed.empty() && Game::prefs().getInt(nameBed) == 1) park();
}

void BuyBedGrennhouse::park() {
    glm::vec3 p = gameObject()->transform().localPosition();
    // Relative to where the control stands: x = 4 becomes -26.
    p.x -= kParkShift;
    gameObject()->transform().setLocalPosition(p);
}

void BuyBedGrennhouse::Buy() {
    // An unnamed bed has no key to record the sale under, so it is never sold.
    if (nameBed.empty() || Game::prefs().getInt(nameBed) == 1) return;
    MoneyController* wallet = PoolObjects::money.get();
    if (!wallet) {
        engine::log("BuyBedGrennhouse on " + gameObject()->path() +
                    ": no wallet in the registry; not bought");
        return;
    }
    // Each refusal returns before coins or ownership change, so a failed tap can simply be
    // repeated.
    if (!wallet->CheckCoins(price)) {
        // The wallet has said why ("NotMoney"); the sign shakes its head.
        RefusedTap::Shake(*gameObject(), RefusedTap::kWorldShake);
        return;
    }
    wallet->ChangeCoins(-price);
    Game::prefs().setInt(nameBed, 1);
    engine::log("greenhouse bed bought: " + nameBed + " for " + std::to_string(price));
    VolumeValue::PlaySFX("buy");
    // Comes after the ownership value is stored, so the bed loads its information as an owned one.
    if (loadInfoAboutBedGreenhouse) loadInfoAboutBedGreenhouse->LoadInfo();
    park();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::BuyBedGrennhouse, "BuyBedGrennhouse")
ENGINE_OPERATION(tavelle::BuyBedGrennhouse, "Buy", &tavelle::BuyBedGrennhouse::Buy)
