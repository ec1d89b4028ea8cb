#pragma once
// Hides the wallet's button (its image) while this object is active, so a
// station game is not interrupted by the coin shop; shows it again when the
// object is deactivated. A missing wallet button is logged and ignored.
#include "engine/scene/registry.h"

namespace tavelle {

class HidePluseInGames : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HidePluseInGames>&) {}

    void onEnable() override;
    void onDisable() override;
};

}  // namespace tavelle
