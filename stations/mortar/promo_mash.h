#pragma once
// A shown sequence over the mortar: the listed objects appear one by one,
// every 0.04 s, with a knock of the pestle on every third; a quarter second
// after the start the view pans 18.94 units to the left over 4 s.
//
//   objs     the objects shown in turn
//   count    the next one to show
//   camerda  the object the pan moves (local x 0 to -18.94; y 0)
#include <vector>

#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class PromoMash : public engine::Component {
public:
    static constexpr double kStep = 0.04;
    static constexpr double kPanDelay = 0.25;
    static constexpr double kPanSeconds = 4.0;
    static constexpr float kPanX = -18.94f;

    std::vector<engine::Ref<engine::GameObject>> objs;
    int count = 0;
    engine::Ref<engine::GameObject> camerda;

    static void describe(engine::TypeBuilder<PromoMash>& t) {
        t.field("objs", &PromoMash::objs)
            .field("count", &PromoMash::count)
            .field("camerda", &PromoMash::camerda);
    }

    void Open();

private:
    void showNext();
    engine::Routine pan();
};

}  // namespace tavelle
