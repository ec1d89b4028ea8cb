#pragma once
// Scenes played sideways: turns the screen to landscape while the scene is
// up, and back when it goes. On desktop the window takes the landscape
// layout.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

enum class Orientation { Portrait = 0, Landscape = 1 };

class RotationInGameTurn : public engine::Component {
public:
    Orientation TargetOrientation = Orientation::Landscape;
    Orientation originalOrientation = Orientation::Portrait;

    static void describe(engine::TypeBuilder<RotationInGameTurn>& t) {
        t.field("TargetOrientation", &RotationInGameTurn::TargetOrientation);
    }
    void start() override;
    void onDestroy() override;

    // The orientation the game currently asks the screen for.
    static inline Orientation current = Orientation::Portrait;
    static void ResetStatics() { current = Orientation::Portrait; }

private:
    static void apply(Orientation o);
};

}  // namespace tavelle
