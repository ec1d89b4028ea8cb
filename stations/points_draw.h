#pragma once
// The check points of one picture to paint: the local (x, y) positions of
// this object's children, in child order, in canvas texels from the
// canvas's bottom-left corner. Placed at that corner with one world unit
// per texel scaled to the canvas, the points sit on the picture they check.
#include <glm/glm.hpp>

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class PointsDraw : public engine::Component {
public:
    std::vector<glm::vec2> points;

    static void describe(engine::TypeBuilder<PointsDraw>& t) { t.field("points", &PointsDraw::points); }
    void awake() override;
};

}  // namespace tavelle
