#pragma once
// A recipe card of the potions book's grid: the potion's (or pie's) bottle
// and name, a lock while its recipe is not known, and, once the card is
// lifted, a preview of its description with the button that opens its
// recipe page. An unknown recipe's button says where to get the recipe.
#include <cstddef>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LoadPotionBook;

class BookRecipeCard : public engine::Component {
public:
    std::string namePotion;
    engine::Ref<engine::GameObject> lock;
    engine::Ref<engine::GameObject> open;
    engine::Ref<engine::GameObject> preview;
    engine::Ref<LoadPotionBook> book;

    static constexpr int kPreviewWords = 14;
    static constexpr size_t kPreviewChars = 36;

    static void describe(engine::TypeBuilder<BookRecipeCard>& t);
    void onEnable() override;
    void OpenPage();
    bool Known() const;
    // The first `limit` words of `text`, with "..." when words were cut.
    static std::string Preview(const std::string& text, int limit);
};

}  // namespace tavelle
