/*
 * Keeps the box icons and `count` in step, so that Delete continues from the first icon Init left
 * shown.
 */
#include "minigames/flight/delivery_boxes.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace tavelle {

void DeliveryBoxes::Init(int j) {
    const int shown = std::clamp(j, 0, 4);
    // With j = 3, icon 0 is hidden, icons 1 to 3 show and count becomes 1.
    for (size_t i = 0; i < _boxes.size(); ++i)
        if (_boxes[i]) _boxes[i]->setActive(static_cast<int>(i) >= 4 - shown);
    count = 4 - shown;
}

void DeliveryBoxes::Delete() {
    if (count < 0 || count >= static_cast<int>(_boxes.size())) return;
    if (_boxes[static_cast<size_t>(count)]) _boxes[static_cast<size_t>(count)]->setActive(false);
    ++count;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::DeliveryBoxes, "DeliveryBoxes")
