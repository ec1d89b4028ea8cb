/*
 * Collects up to four ingredients in recipt.n1, compares the list with the recipe table after each
 * change, and on a match offers the potion's drop button or the pie's own button. index_ counts
 * the filled slots and moves together with the list, so both must be changed or reset together.
 * Listing takes nothing from the stock; only Drop does, and CCClose then empties the head, one
 * second later for a potion or at once for a pie. namePotion carries the match from Check to Drop,
 * and an empty one means there is nothing to brew.
 */
#include "cauldron/cauldron_head.h"

#include <algorithm>

#include "core/comparison.h"
#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "garden/card_get_to_inventar_or_selector.h"
#include "garden/choice_item_in_selector.h"
#include "garden/ingredient_text.h"
#include "garden/load_inventar.h"
#include "shell/alert_tablo.h"
#include "shell/label_text.h"
#include "shell/volume_value.h"

namespace tavelle {

namespace {

void refuse(const std::string& key) {
    VolumeValue::PlaySFX("cloud");
    if (PoolObjects::alertTablo) PoolObjects::alertTablo->Show(key);
    else engine::log("CauldronHead: no alert banner to say \"" + key + "\"");
}

// Besides the alpha this also disables the image, so whoever shows it again has to enable it as
// well as set a sprite and colour.
void clearImage(engine::Image* image) {
    if (!image) return;
    image->sprite.clear();
    image->setEnabled(false);
    image->color = {1.f, 1.f, 1.f, 0.f};
}

}  // namespace

// A recipe list that is already filled is kept, and the table is loaded only for an empty one. For
// baking, the sprouts entry is rewritten in place to kBrusselsTally, so Check compares the
// player's list with that key.
void CauldronHead::awake() {
    if (recipts.empty()) recipts = LoadRecipeTable(itsBake);
    if (itsBake)
        for (PotionIngridiens& r : recipts)
            for (std::string& entry : r.n1)
                if (entry == "VegBrusselsSproutsEmpty") entry = kBrusselsTally;
    index_ = 0;
    recipt = {};
    for (auto& slot : images)
        if (slot) {
            slot->sprite.clear();
            slot->color.a = 0.f;
        }
}

// Both refusals come before any change, so a refused ingredient leaves slots, list and labels as
// they were. index_ values 0 to 3 are accepted, which makes four entries the most a list can hold.
void CauldronHead::SetInformation(const std::string& favicon, const std::string& name) {
    if (index_ > 3) {
        refuse("CauldronFull");
        return;
    }
    // The brew takes one unit per entry: never list more of an ingredient
    // than the stock holds, so a brew cannot drive a count below zero.
    const auto listed = std::count(recipt.n1.begin(), recipt.n1.end(), name);
    // With 2 in stock and 2 already listed, 3 > 2 refuses the third.
    if (listed + 1 > GetCount(name)) {
        refuse("CauldronNotEnough");
        return;
    }
    if (static_cast<size_t>(index_) < images.size() && images[static_cast<size_t>(index_)]) {
        engine::Image* slot = images[static_cast<size_t>(index_)].get();
        slot->sprite = favicon;
        slot->setNativeSize();
        slot->color.a = 1.f;
        slot->setEnabled(true);
    }
    recipt.n1.push_back(name);
    ++index_;
    ShowCountsLeft();
    Check();
    if (index_ == 1) showButton(cancel.get(), true);
}

// Shows on each card of this head's selector what could still be added: a stock of 5 with 2 listed
// reads 3. The selector is looked up two levels above the card, and cards that belong to another
// head are skipped.
void CauldronHead::ShowCountsLeft() {
    for (auto* card : world().findComponents<CardGetToInventarOrSelector>()) {
        if (card->desName.empty() || !card->countPress) continue;
        engine::GameObject* up = card->gameObject()->parent() ? card->gameObject()->parent()->parent()
                                                              : nullptr;
        auto* choice = up ? up->getComponent<ChoiceItemInSelector>() : nullptr;
        if (!choice || !choice->ItsCauldron || choice->cauldronHead.get() != this) continue;
        const auto listed = std::count(recipt.n1.begin(), recipt.n1.end(), card->desName);
        SetLabelText(card->countPress.get(),
                     std::to_string(std::max(0, GetCount(card->desName) - static_cast<int>(listed))));
    }
}

void CauldronHead::Cancel() {
    if (index_ > 0) {
        // Lowered first, so that index_ points at the last filled slot: with three entries it
        // becomes 2 and images[2] is cleared.
        --index_;
        if (static_cast<size_t>(index_) < images.size() && images[static_cast<size_t>(index_)]) {
            images[static_cast<size_t>(index_)]->sprite.clear();
            images[static_cast<size_t>(index_)]->color.a = 0.f;
        }
        if (!recipt.n1.empty()) recipt.n1.pop_back();
    }
    ShowCountsLeft();
    if (index_ == 0) showButton(cancel.get(), false);
    // The shorter list may itself be a recipe, so it is matched again.
    Check();
}

void CauldronHead::clearDisplay() {
    clearImage(favi.get());
    if (itsBake) BakeLis("");
    else showButton(drop.get(), false);
    namePotion.clear();
}

// Each recipe that does not match clears the display, and the first match fills it and ends the
// search. A list without a match therefore ends with no result picture, no button and an empty
// namePotion.
void CauldronHead::Check() {
    for (const PotionIngridiens& r : recipts) {
        if (!Comparison::Equal(r.n1, recipt.n1)) {
            clearDisplay();
            continue;
        }
        // The five pies are known from the start; only potions are learnt.
        if (!itsBake && !GetInfoOfPotions(r.nameRicipt)) {
            clearDisplay();
            // The list is a recipe the witch has not learnt yet: say so.
            refuse("CauldronRecipeLocked");
            return;
        }
        if (favi) {
            favi->sprite = r.favicon;
            favi->setEnabled(true);
            favi->color = {1.f, 1.f, 1.f, 1.f};
            favi->setNativeSize();
        }
        namePotion = r.nameRicipt;
        if (itsBake) BakeLis(namePotion);
        else showButton(drop.get(), true);
        return;
    }
    // The loop clears nothing when the table is empty, so it is done here.
    if (recipts.empty()) clearDisplay();
}

bool CauldronHead::GetInfoOfPotions(const std::string& namePotion) {
    // A potion without a stored value reads as 0 and counts as not learnt.
    return Game::prefs().getInt(namePotion + "Bool", 0) == 1;
}

// Takes one unit per list entry, so a list of a, a, b costs two a and one b. Without a match no
// stock is taken and no result is shown, but the clear-up is still scheduled and empties the list.
void CauldronHead::Drop() {
    VolumeValue::PlaySFX("close_paper");
    if (!namePotion.empty()) {
        for (const std::string& entry : recipt.n1) AddOrTakeCount(entry, -1);
        brewed_ = namePotion;
        if (resFavi && favi) {
            resFavi->sprite = favi->sprite;
            resFavi->setEnabled(true);
            resFavi->color.a = 1.f;
        }
        if (namePotionRes)
            SetLabelText(namePotionRes.get(),
                         IngredientTextOrKey(namePotion, "CauldronHead " + gameObject()->path()));
        if (resultCard) resultCard->setActive(true);
        // Set only by a brew, so that after a drop without a match CCClose leaves the sheet open.
        putSheetAway_ = true;
        if (buttonClose) {
            closeFrom_ = buttonClose->color;
            // Zero starts the fade in update(); a negative value means that none is running.
            closeFade_ = 0.f;
        }
    }
    if (itsBake && OftenPos) {
        OftenPos->transform().setLocalPosition({0.f, 5.04f, 0.f});
        OftenPos->transform().setLocalEulerAngles({0.f, 0.f, -180.f});
    }
    invoke("CCClose", 1.0, [this] { CCClose(); });
}

void CauldronHead::update() {
    if (closeFade_ < 0.f || !buttonClose) return;
    closeFade_ = std::min(1.f, closeFade_ + static_cast<float>(world().time().deltaTime));
    // Alpha is worked out from the colour saved at the start, not from the current one, so the
    // fade is linear over one second: from 0.8 it is 0.6 after a quarter second.
    buttonClose->color = {closeFrom_.r, closeFrom_.g, closeFrom_.b,
                          closeFrom_.a + (0.f - closeFrom_.a) * closeFade_};
    if (closeFade_ >= 1.f) {
        closeFade_ = -1.f;
        // A fully faded button would still take taps, so both the image and its Button are
        // switched off.
        buttonClose->raycastTarget = false;
        if (auto* b = buttonClose->gameObject()->getComponent<engine::Button>()) b->interactable = false;
    }
}

void CauldronHead::CCClose() {
    if (putSheetAway_ && sheet) sheet->setActive(false);
    putSheetAway_ = false;
    recipt.n1.clear();
    recipt.favicon.clear();
    recipt.nameRicipt.clear();
    clearImage(favi.get());
    if (itsBake) BakeLis("");
    else showButton(drop.get(), false);
    showButton(cancel.get(), false);
    index_ = 0;
    for (auto& slot : images)
        if (slot) {
            slot->sprite.clear();
            slot->color.a = 0.f;
        }
    // Comes after the list is emptied, so the labels show the whole remaining stock.
    ShowCountsLeft();
}

void CauldronHead::AddOrTakeCount(const std::string& paramName, int16_t i) {
    LoadInventar::AddOrTakeCount(paramName, i);
}

int CauldronHead::GetCount(const std::string& name) { return LoadInventar::GetCount(name); }

// The order must match kNames in BakeLis, which pairs the two by index.
std::vector<engine::Image*> CauldronHead::pieButtons() const {
    return {pumpkinPie.get(), brusselsMystery.get(), favoriteTreatOfFrogs.get(), theMagicOfFire.get(),
            witchCabbage.get()};
}

// All pie buttons are hidden before the matching one is shown, so at most one is visible, and an
// empty name hides them all.
void CauldronHead::BakeLis(const std::string& name) {
    static const char* const kNames[] = {"pumpkinPie", "brusselsMystery", "favoriteTreatOfFrogs",
                                         "theMagicOfFire", "witchCabbage"};
    const auto buttons = pieButtons();
    for (engine::Image* b : buttons) showButton(b, false);
    for (size_t k = 0; k < buttons.size(); ++k)
        if (name == kNames[k]) showButton(buttons[k], true);
}

// Both checks stand before Drop because Drop takes the ingredients: a missing pie game or a name
// other than the matched pie costs nothing.
void CauldronHead::BakePie(const std::string& name) {
    if (!bakeGame) {
        engine::log("CauldronHead " + gameObject()->path() + ": no pie game to start \"" + name + "\"");
        refuse("CauldronPieGameLater");
        return;
    }
    if (name.empty() || name != namePotion) {
        engine::log("CauldronHead " + gameObject()->path() + ": \"" + name + "\" is not the matched pie");
        refuse("CauldronRecipeLocked");
        return;
    }
    Drop();
    // The pie game hides the choice at once, which would stop the delayed
    // clear-up with it and leave the taken list (and its pie button) on the
    // head for the next visit: clear it now.
    cancelInvoke("CCClose");
    CCClose();
    if (engine::Operations::call(*bakeGame, "StartPie", name) != engine::OperationResult::Called)
        engine::log("CauldronHead " + gameObject()->path() + ": " + bakeGame->path() + " cannot start \"" +
                    name + "\"");
}

// Hiding keeps the object active and sets alpha to 0, so taps have to be turned off separately on
// the image and on its Button. The red, green and blue are copied from the cancel button, which
// keeps its own.
void CauldronHead::showButton(engine::Image* image, bool shown) {
    if (!image) return;
    glm::vec4 c = image->color;
    if (cancel && image != cancel.get()) {
        c.r = cancel->color.r;
        c.g = cancel->color.g;
        c.b = cancel->color.b;
    }
    c.a = shown ? 1.f : 0.f;
    image->color = c;
    image->raycastTarget = shown;
    // A button's label goes with it.
    for (auto& child : image->gameObject()->children()) child->setActive(shown);
    if (auto* b = image->gameObject()->getComponent<engine::Button>()) {
        b->interactable = shown;
        b->raycastTarget = shown;
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CauldronHead, "CauldronHead")
ENGINE_OPERATION(tavelle::CauldronHead, "Cancel", &tavelle::CauldronHead::Cancel)
ENGINE_OPERATION(tavelle::CauldronHead, "Drop", &tavelle::CauldronHead::Drop)
ENGINE_OPERATION(tavelle::CauldronHead, "BakePie", &tavelle::CauldronHead::BakePie)
