#pragma once
// The result holder of a station whose product is credited by the station
// itself: the double boiler's receiver (and the grinder's holder, which only
// keeps the name). The selector head writes the processed identifier here
// when an ingredient is committed.
//
//   inventar      inventory list used to credit the product
//   nameFlower    processed identifier to credit ("hyssopDoubleBoiler")
//   succeedPanel  the success panel
//   ingridient    optional: the station's record, whose card icon the
//                 success card shows
//
// In the double boiler the receiver's liquid is its first child. Each drop
// raises it (GetUp) until it reaches the brim at kFull; the next drop
// credits one unit of the distillate and opens the success panel, once per
// visit.
#include <string>

#include "engine/scene/registry.h"
#include "garden/load_inventar.h"
#include "stations/ingrid_in_mini_games.h"
#include "stations/open_succeed_mini_game_panel.h"

namespace tavelle {

class LastWoter : public engine::Component {
public:
    engine::Ref<LoadInventar> inventar;
    std::string nameFlower;
    engine::Ref<OpenSucceedMiniGamePanel> succeedPanel;
    engine::Ref<IngridInMiniGames> ingridient;

    // The receiver's liquid, the receiver, its panel, and whether this
    // visit's distillate is still to be credited.
    static inline engine::Ref<engine::GameObject> obj;
    static inline engine::Ref<LastWoter> mainobj;
    static inline engine::Ref<OpenSucceedMiniGamePanel> succeedPanelS;
    static inline bool firsAdd = true;

    // World height of the liquid at which the receiver counts as full.
    static constexpr float kFull = -6.38f;

    static void describe(engine::TypeBuilder<LastWoter>& t) {
        t.field("inventar", &LastWoter::inventar)
            .field("nameFlower", &LastWoter::nameFlower)
            .field("succeedPanel", &LastWoter::succeedPanel)
            .field("ingridient", &LastWoter::ingridient);
    }

    void awake() override;
    // One drop: raises the liquid by `f` while it is below the brim,
    // otherwise credits the distillate (the first time in this visit).
    void GetUp(float f);

    static void ResetStatics();
};

}  // namespace tavelle
