#pragma once
// Moves its object with the pointer while it is dragged: the object keeps
// the offset between the pointer and its position from the moment of the
// press. Needs a collider (or an interface rectangle) to be pressed.
// A Rigidbody2D on the object is teleported along each frame (a kinematic
// body suits dragged objects best).
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

class Draggable2D : public Component {
public:
    bool lockX = false;  // keep the x position
    bool lockY = false;  // keep the y position

    static void describe(TypeBuilder<Draggable2D>& t) {
        t.field("lockX", &Draggable2D::lockX).field("lockY", &Draggable2D::lockY);
    }

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    bool dragging() const { return grabbed_; }
    void onPointerUp(const PointerEvent&) override { grabbed_ = false; }

private:
    glm::vec2 grabOffset_{0.f};
    bool grabbed_ = false;
};

}  // namespace engine
