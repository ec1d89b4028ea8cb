#pragma once
// The second day's short lesson on pie deliveries, on the home panorama.
// From the first story step on, until the lesson is done
// ("DuzadezDeliveryTutorial" 1), the panorama's colliders, the quick book
// and the shell's top buttons are held back and Duzadez explains the
// deliveries (`_1`, unless dismissed); its last line calls CollidersOn,
// which stores the flag and gives everything back. Afterwards `_delivery`
// (the delivery entry) shows.
//
//   _coliders  the colliders held back during the lesson
//   _1         the lesson's panel (a LessonScript object)
//   _delivery  the delivery entry
//   _1Active   the panel was dismissed
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class DuzadezDeliveryTutorial : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> _coliders;
    engine::Ref<engine::GameObject> _1;
    engine::Ref<engine::GameObject> _delivery;
    bool _1Active = false;

    static void describe(engine::TypeBuilder<DuzadezDeliveryTutorial>& t) {
        t.field("_coliders", &DuzadezDeliveryTutorial::_coliders)
            .field("_1", &DuzadezDeliveryTutorial::_1)
            .field("_delivery", &DuzadezDeliveryTutorial::_delivery)
            .field("_1Active", &DuzadezDeliveryTutorial::_1Active);
    }

    // The lesson runs now: the story has reached step 1 and it is not done.
    static bool Runs();
    void InActive() { _1Active = true; }
    void CollidersOn();

    void update() override;

private:
    bool begun_ = false;
    void setColliders(bool on);
};

}  // namespace tavelle
