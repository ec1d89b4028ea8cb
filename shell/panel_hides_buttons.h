#pragma once
// A full-screen panel of a scene (the garden's catalogue) lies under the
// shell's canvas, so the shell's buttons would be drawn over it and take its
// taps, and a help button could cover the panel's own close button. While
// this component's object is shown, those buttons are put away: the shell's
// gear, wallet, back and letters buttons, the quick book, the visitors' bell
// and every object listed in `covered`; with `quickBookOnly`, only the quick
// book and `covered` (a station's ingredient sheet, whose title the book
// would cover). When the panel closes (or its scene is left), exactly the
// ones it put away come back.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class PanelHidesButtons : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> covered;
    bool quickBookOnly = false;

    static void describe(engine::TypeBuilder<PanelHidesButtons>& t) {
        t.field("covered", &PanelHidesButtons::covered)
            .field("quickBookOnly", &PanelHidesButtons::quickBookOnly);
    }

    void onEnable() override;
    void onDisable() override;

private:
    void putAway(engine::GameObject* o);
    std::vector<engine::Ref<engine::GameObject>> hidden_;
    bool backWasHidden_ = false;
};

}  // namespace tavelle
