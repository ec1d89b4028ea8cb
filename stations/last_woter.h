#pragma once
// The result holder of a station whose product is credited by the station
// itself: the double boiler's receiver (and the grinder's holder, which only
// keeps the name). The selector head writes the processed identifier here
// when an ingredient is committed.
//
//   inventar      inventory list used to credit the product
//   nameFlower    processed identifier to credit ("hyssopDoubleBoiler")
//   succeedPanel  the success panel
//
// The receiver's filling (the distillate rising, crediting once) belongs to
// the double boiler and is added with it.
#include <string>

#include "engine/scene/registry.h"
#include "garden/load_inventar.h"
#include "stations/open_succeed_mini_game_panel.h"

namespace tavelle {

class LastWoter : public engine::Component {
public:
    engine::Ref<LoadInventar> inventar;
    std::string nameFlower;
    engine::Ref<OpenSucceedMiniGamePanel> succeedPanel;

    static void describe(engine::TypeBuilder<LastWoter>& t) {
        t.field("inventar", &LastWoter::inventar)
            .field("nameFlower", &LastWoter::nameFlower)
            .field("succeedPanel", &LastWoter::succeedPanel);
    }
};

}  // namespace tavelle
