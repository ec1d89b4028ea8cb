#pragma once
// The cook button of a recipe page: a cauldron that leads to the
// "Cauldron" scene, or an oven that leads to "Bake" on a pie's page. While
// any shown ingredient card is out of stock it is drawn at half opacity
// and a tap on it says what is missing instead of leaving the book.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class CardInPotionsBook;
class LoadPotionBook;

class CouldronInBook : public engine::Component {
public:
    std::string Couldron;  // the two pictures
    std::string Bake;
    engine::Ref<engine::GameObject> couldron;  // the button's image
    std::vector<engine::Ref<CardInPotionsBook>> cardBull;
    engine::Ref<engine::GameObject> animator;
    engine::Ref<engine::GameObject> closerAllColider;
    engine::Ref<engine::GameObject> hideAllButtons;
    engine::Ref<LoadPotionBook> book;  // closed when the button leads away

    bool b = false;  // every shown ingredient is in stock
    bool d = false;  // the page is a pie's

    static constexpr float kDimmed = 0.5f;

    static void describe(engine::TypeBuilder<CouldronInBook>& t);
    void update() override;
    void LoadGame();
    // The scene the button leads to.
    std::string Target() const { return d ? "Bake" : "Cauldron"; }
};

}  // namespace tavelle
