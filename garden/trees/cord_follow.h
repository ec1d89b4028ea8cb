#pragma once
// The basket on its cord: the finger drags it, keeping where it was taken
// hold of, never past the screen's edges, and every fallen nut or cone that enters its trigger flies in.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace tavelle {

class CordFollow : public engine::Component {
public:
    glm::vec3 startPos{0.f};
    float mZCoord = 0.f;
    glm::vec3 mOffset{0.f};

    static void describe(engine::TypeBuilder<CordFollow>& t) { t.field("mZCoord", &CordFollow::mZCoord); }

    void onPointerDown(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onTriggerEnter2D(engine::GameObject& other) override;
    // A bunch that falls onto the basket while it is held there is taken too.
    void onTriggerStay2D(engine::GameObject& other) override { onTriggerEnter2D(other); }
    // `p` moved so that the basket's box lies wholly inside the main
    // camera's view (unchanged without a camera).
    glm::vec3 Clamped(glm::vec3 p) const;
};

}  // namespace tavelle
