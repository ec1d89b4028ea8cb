/*
 * Fills the selector panel for a spot and closes it again. Select records the spot and this
 * controller in statics, then turns the group name into a column count and an index that it gives
 * to the cards; a card's LetsPlant later reads the spot from plant. CloseServed hands the closing
 * to a shown card, whose CloseCard calls OnCard and then Close on its controller. Which cards are
 * shown is not stored but read from the active flags of columns and cards.
 */
#include "garden/card_in_selector_garden_controller.h"

#include "core/class_reset.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "garden/card_in_selector_garden.h"
#include "garden/plent_garden.h"
#include "garden/tutor_step.h"

namespace tavelle {

// The garden groups have a column count and a card limit, while the mushroom groups have a column
// count only.
void CardInSelectorGardenController::describe(engine::TypeBuilder<CardInSelectorGardenController>& t) {
    using C = CardInSelectorGardenController;
    t.field("cards", &C::cards)
        .field("HerdsCount", &C::HerdsCount)
        .field("SpicesCount", &C::SpicesCount)
        .field("BerriesCount", &C::BerriesCount)
        .field("Mashrooms1Count", &C::Mashrooms1Count)
        .field("Mashrooms2Count", &C::Mashrooms2Count)
        .field("Mashrooms3Count", &C::Mashrooms3Count)
        .field("Mashrooms4Count", &C::Mashrooms4Count)
        .field("Mashrooms5Count", &C::Mashrooms5Count)
        .field("Mashrooms6Count", &C::Mashrooms6Count)
        .field("HerdsCountLIMIT", &C::HerdsCountLIMIT)
        .field("SpicesCountLIMIT", &C::SpicesCountLIMIT)
        .field("BerriesCountLIMIT", &C::BerriesCountLIMIT)
        .field("close", &C::close);
}

void CardInSelectorGardenController::Select(const std::string& plantName, PlentGarden* spot) {
    const int stage = TutorStage();
    // The first lessons keep the panel open until a seed is planted.
    if (close) close->setActive(stage != 5 && stage != 6);
    // Both are set before the group is looked up, so an unknown name still changes them and then
    // only writes a log line.
    plant.reset(spot);
    served.reset(this);
    if (plantName == "Herbs11" || plantName == "Herbs") return fillGarden(HerdsCount, HerdsCountLIMIT, 0);
    if (plantName == "Spices") return fillGarden(SpicesCount, SpicesCountLIMIT, 1);
    if (plantName == "Berries") return fillGarden(BerriesCount, BerriesCountLIMIT, 2);
    // Each entry holds a column count and the index into the cards' lists. The index does not
    // follow the number in the name: "Mashrooms3" uses 5 and "Mashrooms5" uses 0.
    const std::pair<const char*, std::pair<int, int>> mushrooms[] = {
        {"Mashrooms1", {Mashrooms1Count, 1}}, {"Mashrooms2", {Mashrooms2Count, 2}},
        {"Mashrooms3", {Mashrooms3Count, 5}}, {"Mashrooms4", {Mashrooms4Count, 3}},
        {"Mashrooms5", {Mashrooms5Count, 0}}, {"Mashrooms6", {Mashrooms6Count, 4}},
    };
    for (const auto& [name, m] : mushrooms)
        if (plantName == name) return fillMushrooms(m.first, m.second);
    engine::log("CardInSelectorGardenController: no seed group \"" + plantName + "\"");
}

// Fills backwards from the last column and the last child, with one limit across the columns.
// Given 4 columns of 2 cards, a count of 2 and a limit of 3, column 3 shows both cards and column
// 2 only its last one. Columns before the counted ones keep the state they had.
void CardInSelectorGardenController::fillGarden(int columns, int limit, int group) {
    int shown = 0;
    const int n = static_cast<int>(cards.size());
    // The k >= 0 test covers a count larger than the list. An empty entry is skipped but still
    // uses up one of the counted columns.
    for (int k = n - 1; k >= 0 && k >= n - columns; --k) {
        engine::GameObject* column = cards[k].get();
        if (!column) continue;
        column->setActive(true);
        for (int i = static_cast<int>(column->childCount()) - 1; i >= 0; --i) {
            engine::GameObject* cardObject = column->child(i);
            auto* card = cardObject->getComponent<CardInSelectorGarden>();
            if (shown < limit && card) {
                cardObject->setActive(true);
                card->SetParam(group);
                ++shown;
            } else {
                cardObject->setActive(false);
            }
        }
    }
}

// Has no limit: every child of the counted columns is switched on, which also brings back cards
// that fillGarden had hidden.
void CardInSelectorGardenController::fillMushrooms(int columns, int group) {
    const int n = static_cast<int>(cards.size());
    for (int k = n - 1; k >= 0 && k >= n - columns; --k) {
        engine::GameObject* column = cards[k].get();
        if (!column) continue;
        column->setActive(true);
        for (auto& cardObject : column->children()) {
            cardObject->setActive(true);
            if (auto* card = cardObject->getComponent<CardInSelectorGarden>()) card->SetParam(group, 0);
        }
    }
}

// Only the columns are switched off. The cards keep their own flags, and plant and served stay
// set.
void CardInSelectorGardenController::Close() {
    for (auto& c : cards)
        if (c) c->setActive(false);
}

// Uses activeSelf, so the result rests on the flags of the column and the card, not on whether the
// objects above them are active.
std::vector<CardInSelectorGarden*> CardInSelectorGardenController::shownCards() const {
    std::vector<CardInSelectorGarden*> out;
    for (auto& column : cards) {
        if (!column || !column->activeSelf()) continue;
        for (auto& o : column->children())
            if (o->activeSelf())
                if (auto* card = o->getComponent<CardInSelectorGarden>()) out.push_back(card);
    }
    return out;
}

void CardInSelectorGardenController::CloseServed() {
    // Without a served controller this one is used. Closing through a card matters because
    // CloseCard also hides the big card, closes the scaler and shows the UI buttons; the fallback
    // below hides columns only.
    CardInSelectorGardenController* c = served ? served.get() : this;
    auto cards = c->shownCards();
    if (!cards.empty()) return cards.front()->CloseCard();
    engine::log("CardInSelectorGardenController: the panel closes without a shown card");
    c->Close();
}

// The argument is ignored: the parts of all shown cards are switched, not just those of the card
// that asked.
void CardInSelectorGardenController::OnCard(int) {
    for (auto* card : shownCards()) card->ShowParts(true);
}

void CardInSelectorGardenController::OffCard(int) {
    for (auto* card : shownCards()) card->ShowParts(false);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CardInSelectorGardenController, "CardInSelectorGardenController")
ENGINE_OPERATION(tavelle::CardInSelectorGardenController, "CloseServed",
                 &tavelle::CardInSelectorGardenController::CloseServed)
ENGINE_OPERATION(tavelle::CardInSelectorGardenController, "Close",
                 &tavelle::CardInSelectorGardenController::Close)
ENGINE_OPERATION(tavelle::CardInSelectorGardenController, "OnCard",
                 &tavelle::CardInSelectorGardenController::OnCard)
ENGINE_OPERATION(tavelle::CardInSelectorGardenController, "OffCard",
                 &tavelle::CardInSelectorGardenController::OffCard)

TAVELLE_CLASS_RESET(tavelle::CardInSelectorGardenController,
                    &tavelle::CardInSelectorGardenController::ResetStatics)
