/*
 * Shows one card out of a list: Turn works out the new index and wraps it at both ends, and
 * ShowCard stores it, switches the cards and writes the page label.
 */
#include "story/home/store_card_pages.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "shell/label_text.h"

namespace tavelle {

void StoreCardPages::describe(engine::TypeBuilder<StoreCardPages>& t) {
    t.field("cards", &StoreCardPages::cards)
        .field("pageLabel", &StoreCardPages::pageLabel)
        .field("index", &StoreCardPages::index);
}

void StoreCardPages::Turn(int by) {
    const int n = static_cast<int>(cards.size());
    if (n == 0) return;
    // In C++ the remainder keeps the sign of the left side, so n is added before the second one:
    // index 0, by -1 and n 38 give -1, then 37.
    ShowCard(((index + by) % n + n) % n);
}

void StoreCardPages::ShowCard(int i) {
    const int n = static_cast<int>(cards.size());
    if (n == 0) return;
    // An index outside the list falls back to the first card.
    index = i < 0 || i >= n ? 0 : i;
    for (int k = 0; k < n; ++k)
        if (cards[k]) cards[k]->setActive(k == index);
    if (pageLabel) SetLabelText(pageLabel.get(), std::to_string(index + 1) + " / " + std::to_string(n));
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::StoreCardPages, "StoreCardPages")
ENGINE_OPERATION(tavelle::StoreCardPages, "Turn", &tavelle::StoreCardPages::Turn)
ENGINE_OPERATION(tavelle::StoreCardPages, "ShowCard", &tavelle::StoreCardPages::ShowCard)
