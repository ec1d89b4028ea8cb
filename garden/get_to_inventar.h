#pragma once
// The ripe plant or mushroom: its tap harvests one ingredient into the
// inventory and frees the spot (a garden spot rests before it can be
// planted again).
//
//   namePlant    the spot key
//   plentGarden  the spot
//   ItsGarden    a garden spot (false: a mushroom spot)
//   isSpices     a spice spot (a short rest)
//   tutor6       the lesson's step object, when present
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class PlentGarden;

class GetToInventar : public engine::Component {
public:
    std::string namePlant;
    engine::Ref<PlentGarden> plentGarden;
    bool ItsGarden = true;
    bool isSpices = false;
    engine::Ref<engine::GameObject> tutor6;

    static void describe(engine::TypeBuilder<GetToInventar>& t);

    void Harvest();

    void onEnable() override;
    void onPointerClick(const engine::PointerEvent&) override { Harvest(); }
};

}  // namespace tavelle
