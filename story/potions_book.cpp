/*
 * Keeps the list of recipes the player knows and the place in it, and sends the chosen one to
 * ReciptControl. The list is rebuilt from the saved flags at start and on each enable; NextPage
 * and BackPage then step through it in a circle.
 */
#include "story/potions_book.h"

#include <algorithm>

#include "core/game.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "shell/volume_value.h"
#include "story/recipt_control.h"

namespace tavelle {

void PotionsBook::describe(engine::TypeBuilder<PotionsBook>& t) {
    t.field("Back", &PotionsBook::Back)
        .field("Next", &PotionsBook::Next)
        .field("recipts", &PotionsBook::recipts)
        .field("namesOfPotions", &PotionsBook::namesOfPotions);
}

bool PotionsBook::GetInfoOfPotions(const std::string& namePotion) {
    return Game::prefs().getInt(namePotion) == 1;
}

// Keeps the order of namesOfPotions. Potions need their saved flag, name + "Bool", to be exactly
// 1; pies are listed without one.
void PotionsBook::collectKnown() {
    names.clear();
    // A recipe is in the book once its card is bought (the recipe flag).
    for (const auto& n : namesOfPotions)
        if (GetInfoOfPotions(n + "Bool") || ReciptControl::IsPie(n)) names.push_back(n);
}

void PotionsBook::start() { collectKnown(); }

// Recipes bought since the book was last open are in it the next time.
void PotionsBook::onEnable() { collectKnown(); }

// A recipe that is not in the known list is still shown, but index stays, so the next turn goes on
// from the old place.
void PotionsBook::UpdateSheet(const std::string& namePotion) {
    if (!recipts) return;
    auto it = std::find(names.begin(), names.end(), namePotion);
    if (it != names.end()) index = static_cast<int>(it - names.begin());
    recipts->SetInformation(namePotion);
}

void PotionsBook::turn(int by) {
    if (names.empty()) return;
    const int n = static_cast<int>(names.size());
    // The added n keeps the result from going negative: with 5 recipes, back from 0 gives (-1 + 5)
    // % 5 = 4, and next from 4 gives 0. It also brings an index left over from a longer list into
    // range.
    index = ((index + by) % n + n) % n;
    VolumeValue::PlaySFX("little_click");
    // UpdateSheet looks the name up again and takes its first place, so turning relies on each
    // name being listed once.
    UpdateSheet(names[index]);
}

void PotionsBook::NextPage() { turn(1); }
void PotionsBook::BackPage() { turn(-1); }

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PotionsBook, "PotionsBook")
ENGINE_OPERATION(tavelle::PotionsBook, "UpdateSheet", &tavelle::PotionsBook::UpdateSheet)
ENGINE_OPERATION(tavelle::PotionsBook, "NextPage", &tavelle::PotionsBook::NextPage)
ENGINE_OPERATION(tavelle::PotionsBook, "BackPage", &tavelle::PotionsBook::BackPage)
