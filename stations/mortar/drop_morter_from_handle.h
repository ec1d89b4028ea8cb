#pragma once
// On the bowl and the table: the pestle let go knocks once when it lands
// ("pestle_take"), and not again until it has been taken up again.
#include "engine/scene/registry.h"

namespace tavelle {

class DropMorterFromHandle : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DropMorterFromHandle>&) {}
    void onCollisionEnter2D(const engine::Collision2D& c) override;
};

}  // namespace tavelle
