#pragma once
// The mortar's progress gauge: a panel on the canvas that slides down into
// view when a preset is picked, with arrows that travel along its scale as
// the pieces shrink.
//
//   arrow   the arrow objects; their local x goes from -320 (whole pieces)
//           to +320 (pieces shrunk by the gauge's maximum)
//
// The panel rests out of sight at local y 1219 and in view at 529. Show()
// slides it out when it stands in view and in otherwise, over 2 s.
#include <vector>

#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class SceleSpiceMorterLogic : public engine::Component {
public:
    static constexpr float kShownY = 529.f;
    static constexpr float kHiddenY = 1219.f;

    std::vector<engine::Ref<engine::GameObject>> arrow;

    static void describe(engine::TypeBuilder<SceleSpiceMorterLogic>& t) {
        t.field("arrow", &SceleSpiceMorterLogic::arrow);
    }

    // Every arrow's local x = f x 640 / max - 320 (y and z kept).
    void UpdateArrow(float f, float max);
    // Slides the panel in, or out when it stands in view.
    void Show();
    // The panel stands in view or is sliding there.
    bool IsShown() const { return slidingIn_; }

    void awake() override;

private:
    engine::Routine slide(float from, float to);
    float panelY() const;
    void setPanelY(float y);
    engine::RoutineId slide_ = 0;
    bool slidingIn_ = false;
};

}  // namespace tavelle
