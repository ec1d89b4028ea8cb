#pragma once
// A bed as the garden shows it: weeds and a buy sign while it is not
// owned, tilled ground once it is, and per spot a "free" or "busy" mark.
// Its object is named with the bed key.
//
//   Plus, Weeds, Ground   the buy sign, the weeds, the bought ground
//   Plants, Wait          the free and busy marks, one per spot
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class PlantGardenManager;

class IconGardenBed : public engine::Component {
public:
    engine::Ref<engine::GameObject> Plus;
    engine::Ref<engine::GameObject> Weeds;
    engine::Ref<engine::GameObject> Ground;
    std::vector<engine::Ref<engine::GameObject>> Plants;
    std::vector<engine::Ref<engine::GameObject>> Wait;
    engine::Ref<PlantGardenManager> plantGardenmanager;

    static void describe(engine::TypeBuilder<IconGardenBed>& t);

    // Shows the bed as the store says (what becoming active and every spot change do).
    void Refresh();
    // The bought animation: the weeds shrink away, the ground grows in.
    void Bought();

    void onEnable() override { Refresh(); }

private:
    void updateMarks();
    engine::Routine grow(engine::Ref<engine::GameObject> mark);
    engine::Routine bought();
};

}  // namespace tavelle
