/*
 * Fills the recipe page for one potion or pie: pictures, texts, the layout that fits the number of
 * ingredients, and a card for each ingredient. The recipe table and the ingredient pictures are
 * loaded on first need and kept in the component. SetInformation finds the recipe's index, which
 * also selects the constellation picture, fills everything and then shows the page; ClosePage only
 * hides it.
 */
#include "story/recipt_control.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/ui/image.h"
#include "story/card_in_potions_book.h"
#include "story/letters_ui.h"

namespace tavelle {

void ReciptControl::describe(engine::TypeBuilder<ReciptControl>& t) {
    t.field("NextBackButton", &ReciptControl::NextBackButton)
        .field("indexPage", &ReciptControl::indexPage)
        .field("_sheet", &ReciptControl::_sheet)
        .field("_shortSheet", &ReciptControl::_shortSheet)
        .field("faviconPotion", &ReciptControl::faviconPotion)
        .field("namePotion", &ReciptControl::namePotion)
        .field("description", &ReciptControl::description)
        .field("starsLines", &ReciptControl::starsLines)
        .field("imageStars", &ReciptControl::imageStars)
        .field("temp", &ReciptControl::temp)
        .field("cards", &ReciptControl::cards)
        .field("designation", &ReciptControl::designation)
        .field("favicone", &ReciptControl::favicone)
        .field("page", &ReciptControl::page);
}

void ReciptControl::awake() { ensureLoaded(); }

// Called from the lookups as well as from awake, so a page can be asked for before this component
// has woken. Each table is loaded only while it is empty.
void ReciptControl::ensureLoaded() {
    if (sprites.empty()) {
        if (designation.size() != favicone.size())
            engine::log("ReciptControl on " + gameObject()->path() + ": " +
                        std::to_string(designation.size()) + " ingredients but " +
                        std::to_string(favicone.size()) + " pictures");
        // Pairs the two lists up to the shorter one; an ingredient left without a pair later uses
        // its own identifier as the picture name.
        for (size_t i = 0; i < designation.size() && i < favicone.size(); ++i)
            sprites[designation[i]] = favicone[i];
    }
    if (recipts.empty()) {
        recipts = LoadRecipeTable(false);
        // Pies go after the potions, because starsLines is matched to recipts by index and the
        // potions must keep theirs.
        for (auto& pie : LoadRecipeTable(true)) recipts.push_back(std::move(pie));
    }
}

// Decides the page's scales here and, in PotionsBook, which recipes need no purchase. A pie
// missing from this list would be treated as a potion in both places.
bool ReciptControl::IsPie(const std::string& name) {
    return name == "pumpkinPie" || name == "brusselsMystery" || name == "favoriteTreatOfFrogs" ||
           name == "theMagicOfFire" || name == "witchCabbage";
}

// Returns 0 for an empty table too, so the caller has to rule that out before using the index, as
// SetInformation does.
int ReciptControl::reciptsP(const std::string& potionName) {
    ensureLoaded();
    for (size_t i = 0; i < recipts.size(); ++i)
        if (recipts[i].nameRicipt == potionName) return static_cast<int>(i);
    engine::log("ReciptControl: no recipe \"" + potionName + "\"; the first recipe is shown");
    return 0;
}

void ReciptControl::SetInformation(const std::string& p) {
    ensureLoaded();
    if (recipts.empty()) {
        engine::log("ReciptControl: the recipe table is empty; no page for \"" + p + "\"");
        return;
    }
    const bool pie = IsPie(p);
    if (faviconPotion) faviconPotion->transform().setLocalScale(glm::vec3(pie ? kPieScale : 1.f));
    // Scale 0 hides the constellation of a pie while its object stays active.
    if (imageStars) imageStars->transform().setLocalScale(glm::vec3(pie ? 0.f : kStarsScale));
    const int r = reciptsP(p);
    const PotionIngridiens& recipe = recipts[r];
    // The name from the table, not p: for an unknown p this is the first recipe, the one really on
    // the page.
    shown = recipe.nameRicipt;
    SetPicture(imageStars.get(), r < static_cast<int>(starsLines.size()) ? starsLines[r] : "",
               "ReciptControl");
    SetPicture(faviconPotion.get(), recipe.favicon, "ReciptControl");
    SetLabel(namePotion.get(), TextOf(recipe.nameRicipt, "ReciptControl"));
    SetLabel(description.get(), TextOf(recipe.nameRicipt + "Description", "ReciptControl"));
    const bool shortPage = recipe.n1.size() < 3;
    if (_shortSheet) _shortSheet->setActive(shortPage);
    if (_sheet) _sheet->setActive(!shortPage);
    // Hides the cards of the previous recipe first; after one with four ingredients, a recipe with
    // two would otherwise keep the last two cards.
    for (auto& c : cards)
        if (c) c->gameObject()->setActive(false);
    shownIngredients_ = 0;
    for (size_t i = 0; i < recipe.n1.size(); ++i) {
        const std::string& id = recipe.n1[i];
        // Such an ingredient is skipped and not counted, so shownIngredients() can be lower than
        // the recipe's own number.
        if (i >= cards.size() || !cards[i]) {
            engine::log("ReciptControl: no card for ingredient " + std::to_string(i) + " of \"" + shown +
                        "\"");
            continue;
        }
        auto it = sprites.find(id);
        const std::string picture = it != sprites.end() ? it->second : id;
        engine::log("ReciptControl " + std::to_string(i) + " " + id + " " + picture);
        cards[i]->gameObject()->setActive(true);
        cards[i]->SetInfo(id, picture);
        ++shownIngredients_;
    }
    if (page) page->setActive(true);
}

void ReciptControl::ClosePage() {
    if (page) page->setActive(false);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::ReciptControl, "ReciptControl")
ENGINE_OPERATION(tavelle::ReciptControl, "SetInformation", &tavelle::ReciptControl::SetInformation)
ENGINE_OPERATION(tavelle::ReciptControl, "ClosePage", &tavelle::ReciptControl::ClosePage)
