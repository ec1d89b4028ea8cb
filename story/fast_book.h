#pragma once
// The quick book button of the shell: opens the potions book from any
// screen, and publishes the shell's book so other screens (the shop's
// recipe cards) can open it at a recipe: LoadPotionBook::shellBook.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LoadPotionBook;

class FastBook : public engine::Component {
public:
    engine::Ref<LoadPotionBook> book;

    static void describe(engine::TypeBuilder<FastBook>& t) { t.field("book", &FastBook::book); }
    void awake() override;
    void OpenBook();
};

}  // namespace tavelle
