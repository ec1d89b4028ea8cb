#pragma once
// A spark of the double boiler's fire: it lives for a set time and is then
// removed.
//
//   fire   the fire it came from (informational)
#include "engine/scene/registry.h"
#include "stations/boiler/fire_logic.h"

namespace tavelle {

class LifeTime : public engine::Component {
public:
    engine::Ref<FireLogic> fire;

    static void describe(engine::TypeBuilder<LifeTime>& t) { t.field("fire", &LifeTime::fire); }

    // Removes the spark `seconds` from now.
    void Live(double seconds);
};

}  // namespace tavelle
