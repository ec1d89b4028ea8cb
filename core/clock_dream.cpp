/*
 * Turns a clock hand through a per-frame routine and, on the closing clock, runs a second routine
 * that ends the dream. Both start on enable and poll GameManager::SleepRuns(): the sweep stops
 * when it turns false, while the other then calls DreamOpen().
 */
#include "core/clock_dream.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/game_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace tavelle {

void ClockDream::describe(engine::TypeBuilder<ClockDream>& t) {
    t.field("sec", &ClockDream::sec)
        .field("startPos", &ClockDream::startPos)
        .field("lastPos", &ClockDream::lastPos)
        .field("circle", &ClockDream::circle)
        .field("itsClose", &ClockDream::itsClose);
}

// For example, 90 becomes -270, -90 stays, and 360 becomes 0; sweep() divides by -360, so -270
// fills 0.75 of the circle.
float ClockDream::ReadBackZ(float z) {
    z = std::fmod(z, 360.f);
    if (z > 0.f) z -= 360.f;
    if (z == 0.f) z = 0.f;  // -0 reads as 0
    return z;
}

void ClockDream::onEnable() {
    if (itsClose) startRoutine(closeWhenAwake());
    startRoutine(sweep());
}

engine::Routine ClockDream::sweep() {
    float t = 0.f;
    while (true) {
        const float k = std::clamp(t, 0.f, 1.f);
        transform().setLocalEulerAngles(startPos + (lastPos - startPos) * k);
        if (circle) {
            circle->fillAmount = ReadBackZ(transform().localEulerAngles().z) / -360.f;
        }
        if (!GameManager::SleepRuns()) co_return;
        co_await engine::nextFrame();
        t += static_cast<float>(world().time().deltaTime) / (sec > 0.f ? sec : 1e-6f);
        // Returns before drawing k = 1: a final angle of -360 would read back as 0 and empty the
        // circle.
        if (t >= 1.f) co_return;
    }
}

engine::Routine ClockDream::closeWhenAwake() {
    while (true) {
        if (!GameManager::SleepRuns()) {
            GameManager::DreamOpen();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::ClockDream, "ClockDream")
