#pragma once
// Twinkling stars: while active, every 0.25 s (first after 0.01 s) one step
// switches stars on or off. With n the images of stars0: steps 0..n-1 flip
// one image of stars0 each, step n flips every image of stars1, step n+1
// every image of stars2, and step n+2 is a pause; the next cycle flips
// everything back in the same order.
//
//   stars0, stars1, stars2  the three groups of star images
//   count                   the step counter
//   colors                  kept for the scenes; not used
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace tavelle {

class StarsShow : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> stars0;
    std::vector<engine::Ref<engine::Image>> stars1;
    std::vector<engine::Ref<engine::Image>> stars2;
    int count = 0;
    std::vector<glm::vec4> colors;

    static void describe(engine::TypeBuilder<StarsShow>& t) {
        t.field("stars0", &StarsShow::stars0)
            .field("stars1", &StarsShow::stars1)
            .field("stars2", &StarsShow::stars2)
            .field("count", &StarsShow::count)
            .field("colors", &StarsShow::colors);
    }

    void onEnable() override;
    void onDisable() override;
    // One step of the cycle.
    void Step();
};

}  // namespace tavelle
