#pragma once
// Tells the player that a station has nothing to work on: when the sheet
// opens and none of the inventory list's identifiers is in stock, `notice`
// (a localized line and a button to the garden) is shown in the sheet;
// otherwise it stays hidden.
//
//   inventar  the sheet's inventory list (its designations are checked)
//   notice    the object with the line and the garden button
#include "engine/scene/registry.h"
#include "garden/load_inventar.h"

namespace tavelle {

class EmptyStockNotice : public engine::Component {
public:
    engine::Ref<LoadInventar> inventar;
    engine::Ref<engine::GameObject> notice;

    static void describe(engine::TypeBuilder<EmptyStockNotice>& t) {
        t.field("inventar", &EmptyStockNotice::inventar).field("notice", &EmptyStockNotice::notice);
    }

    // True when at least one identifier of the list has a count above zero.
    bool AnyInStock() const;
    // Shows or hides the notice from the store; returns whether it shows.
    bool Refresh();
    // The notice's button: to the garden through the scene switcher.
    void GoToGarden();

    void onEnable() override;
};

}  // namespace tavelle
