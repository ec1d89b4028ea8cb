/*
 * Turns the ingredient cards of the open recipe page into one button that starts the brewing or
 * baking scene. Each frame update gathers ready from the active cards into b, takes d from the
 * first of them, and sets picture, tint and lock to match. LoadGame repeats that pass before it
 * closes the book and changes scene. The cards must have been filled by their SetInfo for the
 * result to mean anything.
 */
#include "story/couldron_in_book.h"

#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/load_scene_ui.h"
#include "shell/scene_switcher.h"
#include "story/card_in_potions_book.h"
#include "story/letters_ui.h"
#include "story/load_potion_book.h"

namespace tavelle {

void CouldronInBook::describe(engine::TypeBuilder<CouldronInBook>& t) {
    t.field("Couldron", &CouldronInBook::Couldron)
        .field("Bake", &CouldronInBook::Bake)
        .field("couldron", &CouldronInBook::couldron)
        .field("cardBull", &CouldronInBook::cardBull)
        .field("animator", &CouldronInBook::animator)
        .field("closerAllColider", &CouldronInBook::closerAllColider)
        .field("hideAllButtons", &CouldronInBook::hideAllButtons)
        .field("book", &CouldronInBook::book);
}

void CouldronInBook::update() {
    // Only the cards of the shown recipe count: a page of two ingredients
    // hides the other cards, whatever they showed before.
    CardInPotionsBook* first = nullptr;
    // Starts true and is cleared by the first card out of stock, so a page with no active cards
    // counts as complete.
    b = true;
    std::string missing;
    for (auto& c : cardBull) {
        if (!c || !c->gameObject()->activeInHierarchy()) continue;
        if (!first) first = c.get();
        if (!c->ready) {
            b = false;
            if (missing.empty()) missing = c->nameIngridient;
        }
    }
    // The first active card decides for the whole recipe: a vegetable there makes it a baking one.
    d = first && first->d;
    engine::GameObject* target = couldron ? couldron.get() : gameObject();
    SetPicture(target, d ? Bake : Couldron, "CouldronInBook");
    SetTint(target, glm::vec4(1.f, 1.f, 1.f, b ? 1.f : kDimmed));
    if (auto* button = gameObject()->getComponent<engine::Button>()) {
        // Baking also needs its tutorial pref to be 1. A missing ingredient is reported ahead of
        // this lock, so "BookBakeLocked" is the reason once the stock is complete.
        const bool bakeLocked = d && Game::prefs().getInt("DuzadezDeliveryTutorial") != 1;
        button->interactable = b && !bakeLocked;
        button->lockedReason = !b ? (d ? "BookMissingVegetable" : "BookMissingIngredient") : "BookBakeLocked";
    }
}

void CouldronInBook::LoadGame() {
    // Recomputes b at the moment of the press, since the stock may have changed after the last
    // frame's pass.
    update();
    if (!b) return;
    if (animator)
        if (auto* a = animator->getComponent<engine::Animator>())
            if (a->hasState("OpenPanelMenueOut")) a->play("OpenPanelMenueOut");
    GiveButtonsBack();
    if (LoadPotionBook* frame = book.get()) frame->Close();
    const std::string scene = Target();
    // The scene is recorded before the transition is asked for, and stays recorded if there is no
    // overlay to run it.
    SceneSwitcher::SetLastScene(scene);
    if (LoadSceneUI* ui = PoolObjects::loadSceneUI.get()) ui->SetOn(scene);
    else engine::log("CouldronInBook: no transition overlay to open \"" + scene + "\"");
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CouldronInBook, "CouldronInBook")
ENGINE_OPERATION(tavelle::CouldronInBook, "LoadGame", &tavelle::CouldronInBook::LoadGame)
