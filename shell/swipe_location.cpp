/*
 * Slides a panel between the world origin and the position it had at awake. Open and Close each
 * stop the running slide first, so two never pull the panel at once.
 */
#include "shell/swipe_location.h"

#include <algorithm>

#include "engine/scene/operations.h"
#include "engine/scene/world.h"

namespace tavelle {

void SwipeLocation::awake() {
    if (location) startPosition = location->transform().position();
}

void SwipeLocation::Open() {
    stopAllRoutines();
    startRoutine(slide(glm::vec3(0.f)));
}

void SwipeLocation::Close() {
    stopAllRoutines();
    startRoutine(slide(startPosition));
}

engine::Routine SwipeLocation::slide(glm::vec3 target) {
    double t = 0;
    for (;;) {
        if (!location) co_return;
        // Reaches 1 after an eighth of a second.
        t += 8.0 * world().time().deltaTime;
        if (t >= 1.0) break;
        const glm::vec3 from = location->transform().position();
        // A share of the distance still left, not of the whole path: a first frame of 1/60 s gives
        // t = 0.133 and k = 0.018.
        const float k = static_cast<float>(std::min(1.0, t * t));
        location->transform().setPosition(from + (target - from) * k);
        co_await engine::nextFrame();
    }
    if (location) location->transform().setPosition(target);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::SwipeLocation, "SwipeLocation")
ENGINE_OPERATION(tavelle::SwipeLocation, "Open", &tavelle::SwipeLocation::Open)
ENGINE_OPERATION(tavelle::SwipeLocation, "Close", &tavelle::SwipeLocation::Close)
