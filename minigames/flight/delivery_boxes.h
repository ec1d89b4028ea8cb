#pragma once
// The row of four pie-box icons at the top of the flight: one shown per
// house still to be served; a delivery hides the next one.
//
//   _boxes  exactly four icons
//   count   the index of the next icon to hide
#include <vector>

#include "engine/scene/registry.h"

namespace tavelle {

class DeliveryBoxes : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> _boxes;
    int count = 0;

    static void describe(engine::TypeBuilder<DeliveryBoxes>& t) {
        t.field("_boxes", &DeliveryBoxes::_boxes).field("count", &DeliveryBoxes::count);
    }

    // Leaves exactly `j` icons shown (the last j of the four).
    void Init(int j);
    // Hides the next icon.
    void Delete();
};

}  // namespace tavelle
