/*
 * Scales a list of objects by the ratio of a rectangle's current size to its start size, which
 * awake() takes provisionally and update() settles after the first layout.
 */
#include "garden/proportion_controller.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace tavelle {

// Before its first layout a rectangle's size is its sizeDelta.
glm::vec2 ProportionController::currentSize() const {
    return mainRect->laidOut() ? mainRect->size() : mainRect->sizeDelta;
}

void ProportionController::awake() {
    if (!mainRect) {
        engine::log("ProportionController on " + gameObject()->path() + ": mainRect is not set");
        return;
    }
    start_ = currentSize();
    haveStart_ = mainRect->laidOut();
}

void ProportionController::update() {
    if (!mainRect) return;
    glm::vec2 now = currentSize();
    // Replaces the provisional start once, making this frame's ratio 1; later a start width of 200
    // and a current width of 300 give 1.5.
    if (!haveStart_ && mainRect->laidOut()) {
        start_ = now;
        haveStart_ = true;
    }
    if (start_.x == 0.f || start_.y == 0.f) return;  // a zero start size scales nothing
    glm::vec3 scale{now.x / start_.x, now.y / start_.y, 0.f};
    for (auto& o : objects)
        if (o) o->transform().setLocalScale(scale);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::ProportionController, "ProportionController")
