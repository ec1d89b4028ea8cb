/*
 * Sells the seed shown on a card and hands its name to the bed being served. Buy() checks the
 * coins, then finds the bed through plentPlusVegetables, and only then takes the money, so a
 * missing bed costs nothing. After SetInfo() the selector is closed.
 */
#include "garden/greenhouse/card_in_selector_vegetable.h"

#include "core/game.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/ui/image.h"
#include "garden/greenhouse/info_about_all_vegetables.h"
#include "garden/greenhouse/load_info_about_bed_greenhouse.h"
#include "garden/greenhouse/plent_plus_vegetables.h"
#include "shell/alert_tablo.h"
#include "shell/refused_tap.h"
#include "shell/volume_value.h"

namespace tavelle {

void CardInSelectorVegetable::describe(engine::TypeBuilder<CardInSelectorVegetable>& t) {
    t.field("nameVeg", &CardInSelectorVegetable::nameVeg)
        .field("plentPlusVegetables", &CardInSelectorVegetable::plentPlusVegetables)
        .field("infoAboutAllVegetables", &CardInSelectorVegetable::infoAboutAllVegetables)
        .field("picture", &CardInSelectorVegetable::picture);
}

void CardInSelectorVegetable::onEnable() {
    if (!picture || !infoAboutAllVegetables) return;
    // A name missing from the list still gets a picture: GetSpriteVegetables() logs it and returns
    // the first sprite.
    if (auto* img = picture->getComponent<engine::Image>())
        img->sprite = infoAboutAllVegetables->GetSpriteVegetables(nameVeg);
}

void CardInSelectorVegetable::Buy() {
    constexpr int price = LoadInfoAboutBedGreenhouse::kSeedPrice;
    // The exact price is enough: at a price of 10, 10 coins buy the seed and leave 0, while 9 are
    // refused.
    if (Game::prefs().getInt("PlayerMoneyCoins") < price) {
        VolumeValue::PlaySFX("click_back");
        // The player is told why as well: the wallet's line.
        if (PoolObjects::alertTablo) PoolObjects::alertTablo->Show("NotMoney");
        RefusedTap::Shake(*gameObject(), 8.f);
        return;
    }
    LoadInfoAboutBedGreenhouse* bed = plentPlusVegetables
                                          ? plentPlusVegetables->loadInfoAboutBedGreenhouse.get()
                                          : nullptr;
    if (!bed) {
        engine::log("CardInSelectorVegetable on " + gameObject()->path() +
                    ": no bed is being served; nothing sown");
        return;
    }
    // Without a wallet the price comes straight off the stored coins; the check above keeps the
    // result from going below zero.
    if (MoneyController* wallet = PoolObjects::money.get()) wallet->ChangeCoins(-price);
    else Game::prefs().setInt("PlayerMoneyCoins", Game::prefs().getInt("PlayerMoneyCoins") - price);
    VolumeValue::PlaySFX("seeds_choose_click");
    bed->SetInfo(nameVeg);
    // No null test is needed here: bed could only be found through plentPlusVegetables.
    plentPlusVegetables->CLOSESESE();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CardInSelectorVegetable, "CardInSelectorVegetable")
ENGINE_OPERATION(tavelle::CardInSelectorVegetable, "Buy", &tavelle::CardInSelectorVegetable::Buy)
