/*
 * Sells the parent bed: onEnable writes the price on the label, and Buy checks the wallet, takes
 * the coins, stores the purchase and then tells the bed's icon. Each refusal returns before any
 * coins are taken or anything is stored.
 */
#include "garden/buy_bed.h"

#include "core/game.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "garden/icon_garden_bed.h"
#include "garden/plant_garden_manager.h"
#include "garden/tutor_step.h"
#include "shell/label_text.h"
#include "shell/refused_tap.h"

namespace tavelle {

void BuyBed::describe(engine::TypeBuilder<BuyBed>& t) {
    t.field("price", &BuyBed::price)
        .field("plantGardenManager", &BuyBed::plantGardenManager)
        .field("tutor6", &BuyBed::tutor6)
        .field("priceLabel", &BuyBed::priceLabel);
}

void BuyBed::onEnable() {
    if (priceLabel) SetLabelText(priceLabel.get(), MoneyController::AddDots(std::to_string(price)));
}

void BuyBed::Buy() {
    engine::GameObject* bed = gameObject()->parent();
    if (!bed) return;
    MoneyController* wallet = PoolObjects::money.get();
    if (!wallet) {
        engine::log("BuyBed on " + gameObject()->path() +
                    ": no wallet in the registry; the bed is not bought");
        return;
    }
    if (!wallet->CheckCoins(price)) {
        // The wallet has said why ("NotMoney"); the sign shakes its head.
        RefusedTap::Shake(*gameObject(), RefusedTap::kWorldShake);
        return;
    }
    // The change is signed: a price of 50 is passed as -50.
    wallet->ChangeCoins(-price);
    AdvanceTutor(tutor6, 6, "BuyBed");
    // The bed object's name is the storage key, so renaming the object would part it from a
    // purchase already saved.
    Game::prefs().setInt(bed->name(), 1);
    engine::log("bed bought: " + bed->name() + " for " + std::to_string(price));
    PlantGardenManager::isLoaded = true;
    // Runs last, when the coins, the stored key and isLoaded are already updated. A bed without an
    // IconGardenBed is still bought.
    if (auto* icon = bed->getComponent<IconGardenBed>()) icon->Bought();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::BuyBed, "BuyBed")
ENGINE_OPERATION(tavelle::BuyBed, "Buy", &tavelle::BuyBed::Buy)
