/*
 * Dresses a recipe card whenever it is enabled, choosing lock, button state and text from whether
 * the recipe is known. The same test runs again in OpenPage before the book is sent to the
 * potion's page, so a call that bypasses the button is still refused. A recipe learned while the
 * card is visible appears at the next enabling.
 */
#include "story/book_recipe_card.h"

#include <sstream>
#include <vector>

#include "core/game.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "story/letters_ui.h"
#include "story/load_potion_book.h"
#include "story/potions_book.h"
#include "story/recipt_control.h"

namespace tavelle {

void BookRecipeCard::describe(engine::TypeBuilder<BookRecipeCard>& t) {
    t.field("namePotion", &BookRecipeCard::namePotion)
        .field("lock", &BookRecipeCard::lock)
        .field("open", &BookRecipeCard::open)
        .field("preview", &BookRecipeCard::preview)
        .field("book", &BookRecipeCard::book);
}

// Pies need no unlocking; a potion counts as known when the pref named after it with "Bool" added
// is 1.
bool BookRecipeCard::Known() const {
    return ReciptControl::IsPie(namePotion) || Game::prefs().getInt(namePotion + "Bool") == 1;
}

std::string BookRecipeCard::Preview(const std::string& text, int limit) {
    std::istringstream in(text);
    std::vector<std::string> words;
    // Reading by words also turns line breaks and runs of spaces into single spaces.
    for (std::string w; in >> w;) words.push_back(w);
    std::string out;
    const size_t n = std::min(words.size(), static_cast<size_t>(limit));
    for (size_t i = 0; i < n; ++i) out += (i ? " " : "") + words[i];
    if (n < words.size()) out += "...";
    // Languages written without spaces are cut by characters instead.
    const std::u32string chars = engine::decodeUtf8(out);
    // Cuts by decoded characters, not bytes, so no multi-byte character is split. One unbroken run
    // of 50 characters keeps its first 36 and gets "...".
    if (words.size() <= 2 && chars.size() > kPreviewChars)
        out = engine::encodeUtf8(std::u32string_view(chars).substr(0, kPreviewChars)) + "...";
    return out;
}

void BookRecipeCard::onEnable() {
    const bool known = Known();
    if (lock) lock->setActive(!known);
    if (open)
        if (auto* b = open->getComponent<engine::Button>()) {
            b->interactable = known;
            // Set for known recipes too; it matters only while the button is locked.
            b->lockedReason = "BookRecipeUnknown";
        }
    SetLabel(preview.get(), known
                                ? Preview(TextOf(namePotion + "Description", "BookRecipeCard"), kPreviewWords)
                                : TextOf("BookRecipeUnknown", "BookRecipeCard"));
}

void BookRecipeCard::OpenPage() {
    if (!Known()) return;
    if (LoadPotionBook* b = book.get())
        if (b->potions) b->potions->UpdateSheet(namePotion);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::BookRecipeCard, "BookRecipeCard")
ENGINE_OPERATION(tavelle::BookRecipeCard, "OpenPage", &tavelle::BookRecipeCard::OpenPage)
