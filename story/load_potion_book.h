#pragma once
// The potions book's frame: opened from the quick book button of the shell
// (or with a recipe from the shop's recipe cards), closed with its close
// button, which gives the interface back and slides the wallet home.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class PotionsBook;

class LoadPotionBook : public engine::Component {
public:
    engine::Ref<PotionsBook> potions;
    engine::Ref<engine::GameObject> button;  // the close button
    engine::Ref<engine::GameObject> hideAllButtons;
    engine::Ref<engine::GameObject> closerAllColider;
    engine::Ref<engine::GameObject> screen;  // the modal the book sits on

    static inline bool itsLoaded = false;
    // The book of the shell, for screens that open it at a recipe.
    static inline engine::Ref<LoadPotionBook> shellBook;

    static void describe(engine::TypeBuilder<LoadPotionBook>& t);
    void onEnable() override;

    void AddListener();
    void RemoveListener();
    void Close();
    // Opens the book on its grid of recipe cards.
    void Open();
    // Opens the book at the recipe page of `potion`.
    void OpenRecipe(const std::string& potion);
    static void ResetStatics();

private:
    int listener_ = 0;
};

}  // namespace tavelle
