/*
 * Shows and hides the book's screen and keeps its close button wired while it is open. Open and
 * OpenRecipe both switch the screen on and attach the handler, but Open hides the recipe page
 * while OpenRecipe has PotionsBook fill it. Close undoes this; listener_ holds the handler's
 * number in between, with 0 for none.
 */
#include "story/load_potion_book.h"

#include "core/class_reset.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/ui/button.h"
#include "shell/volume_value.h"
#include "story/letters_ui.h"
#include "story/potions_book.h"
#include "story/recipt_control.h"

namespace tavelle {

void LoadPotionBook::describe(engine::TypeBuilder<LoadPotionBook>& t) {
    t.field("potions", &LoadPotionBook::potions)
        .field("button", &LoadPotionBook::button)
        .field("hideAllButtons", &LoadPotionBook::hideAllButtons)
        .field("closerAllColider", &LoadPotionBook::closerAllColider)
        .field("screen", &LoadPotionBook::screen);
}

void LoadPotionBook::ResetStatics() {
    itsLoaded = false;
    shellBook = {};
}

void LoadPotionBook::onEnable() {
    itsLoaded = true;
    if (potions) potions->index = 0;
}

// A non-zero listener_ stops a second attachment, so opening an open book does not make one click
// run Close twice.
void LoadPotionBook::AddListener() {
    if (!button || listener_) return;
    if (auto* b = button->getComponent<engine::Button>()) listener_ = b->addListener([this] { Close(); });
}

// listener_ returns to 0 even when the Button component is gone; otherwise AddListener would
// refuse to attach at the next opening.
void LoadPotionBook::RemoveListener() {
    if (!button || !listener_) return;
    if (auto* b = button->getComponent<engine::Button>()) b->removeListener(listener_);
    listener_ = 0;
}

void LoadPotionBook::Open() {
    VolumeValue::PlaySFX("pop_up_open");
    if (screen) screen->setActive(true);
    if (potions && potions->recipts) potions->recipts->ClosePage();
    AddListener();
}

void LoadPotionBook::OpenRecipe(const std::string& potion) {
    if (screen) screen->setActive(true);
    AddListener();
    // Comes after the screen is on: if that runs onEnable, the index is reset to 0 first and
    // UpdateSheet can still move it to this recipe.
    if (potions) potions->UpdateSheet(potion);
}

void LoadPotionBook::Close() {
    if (MoneyController* money = PoolObjects::money.get()) money->MoveDown();
    GiveButtonsBack();
    RemoveListener();
    if (potions && potions->recipts) potions->recipts->ClosePage();
    if (screen) screen->setActive(false);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LoadPotionBook, "LoadPotionBook")
ENGINE_OPERATION(tavelle::LoadPotionBook, "Open", &tavelle::LoadPotionBook::Open)
ENGINE_OPERATION(tavelle::LoadPotionBook, "OpenRecipe", &tavelle::LoadPotionBook::OpenRecipe)
ENGINE_OPERATION(tavelle::LoadPotionBook, "Close", &tavelle::LoadPotionBook::Close)

TAVELLE_CLASS_RESET(tavelle::LoadPotionBook, &tavelle::LoadPotionBook::ResetStatics)
