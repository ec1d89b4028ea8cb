#pragma once
// The way out of a lesson part that ends on a panel of the shell (the
// letter, the recipe book): its press (or the part's end) closes the
// panels, stores the next stage and points at the way on.
//
//   stages       the stages it acts at (empty: any); a panel's own close
//                button may carry it, so it does nothing after the lesson
//   stage        the stage stored (-1: none)
//   close        close buttons pressed first, in order (each panel closes
//                its own way: the letters fold their fan)
//   hide         objects hidden
//   hideButtons  entries of the shell's button list hidden (2: the letters)
//   pulse        objects shown and pulsing afterwards
//   pulseBack    the shell's back button pulses afterwards
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class LessonExit : public engine::Component {
public:
    std::vector<int> stages;
    int stage = -1;
    std::vector<engine::Ref<engine::GameObject>> close;
    std::vector<engine::Ref<engine::GameObject>> hide;
    std::vector<int> hideButtons;
    std::vector<engine::Ref<engine::GameObject>> pulse;
    bool pulseBack = false;

    static void describe(engine::TypeBuilder<LessonExit>& t) {
        t.field("stages", &LessonExit::stages)
            .field("stage", &LessonExit::stage)
            .field("close", &LessonExit::close)
            .field("hide", &LessonExit::hide)
            .field("hideButtons", &LessonExit::hideButtons)
            .field("pulse", &LessonExit::pulse)
            .field("pulseBack", &LessonExit::pulseBack);
    }

    void Leave();
};

}  // namespace tavelle
