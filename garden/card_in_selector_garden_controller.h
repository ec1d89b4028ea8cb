#pragma once
// Fills the seed selector's cards for a seed group. `cards` are the card
// columns; each group uses a number of columns counted from the end of the
// list, and the garden groups show at most their limit of cards.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class CardInSelectorGarden;
class PlentGarden;

class CardInSelectorGardenController : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> cards;
    int HerdsCount = 0;
    int SpicesCount = 0;
    int BerriesCount = 0;
    int Mashrooms1Count = 0;
    int Mashrooms2Count = 0;
    int Mashrooms3Count = 0;
    int Mashrooms4Count = 0;
    int Mashrooms5Count = 0;
    int Mashrooms6Count = 0;
    int HerdsCountLIMIT = 30;
    int SpicesCountLIMIT = 10;
    int BerriesCountLIMIT = 9;
    engine::Ref<engine::GameObject> close;  // the panel's close button

    // The spot being served.
    static inline engine::Ref<PlentGarden> plant;
    // The controller whose cards are shown.
    static inline engine::Ref<CardInSelectorGardenController> served;

    static void describe(engine::TypeBuilder<CardInSelectorGardenController>& t);

    void Select(const std::string& plantName, PlentGarden* spot);
    // Hides every column.
    void Close();
    // Shows / hides the parts of the offered cards; 10 serves the mushroom cards.
    void OnCard(int id);
    void OffCard(int id);

    // The cards of the shown columns, in column order.
    std::vector<CardInSelectorGarden*> shownCards() const;

    // The close button: closes the panel through a shown card.
    void CloseServed();

    static void ResetStatics() {
        plant = {};
        served = {};
    }

private:
    void fillGarden(int columns, int limit, int group);
    void fillMushrooms(int columns, int group);
};

}  // namespace tavelle
