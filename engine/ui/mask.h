#pragma once
// Clips the object's children to its rectangle on screen (the axis-aligned
// bounds when rotated). Nested masks clip to their intersection. With
// showMaskGraphic false, an Image on the same object only shapes the mask
// and is not drawn.
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

class Mask : public Component {
public:
    bool showMaskGraphic = true;
    static void describe(TypeBuilder<Mask>& t) { t.field("showMaskGraphic", &Mask::showMaskGraphic); }
};

}  // namespace engine
