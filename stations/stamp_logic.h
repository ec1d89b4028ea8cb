#pragma once
// The stamp on the success card: when it becomes active it plays
// "task_completed", and 0.75 s later lands at scale 2 while its image fades
// in over a third of a second (alpha follows t²).
//
//   shtamp       the stamp's object
//   shtampImage  its image
#include "engine/scene/registry.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"

namespace tavelle {

class StampLogic : public engine::Component {
public:
    engine::Ref<engine::GameObject> shtamp;
    engine::Ref<engine::Image> shtampImage;

    static void describe(engine::TypeBuilder<StampLogic>& t) {
        t.field("shtamp", &StampLogic::shtamp).field("shtampImage", &StampLogic::shtampImage);
    }

    void onEnable() override;

private:
    engine::Routine land();
};

}  // namespace tavelle
