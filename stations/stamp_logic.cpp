/*
 * Runs the stamp's landing as a routine started each time the component is enabled: a sound, a
 * wait, then a fade.
 */
#include "stations/stamp_logic.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "shell/volume_value.h"

namespace tavelle {

void StampLogic::onEnable() {
    VolumeValue::PlaySFX("task_completed");
    startRoutine(land());
}

engine::Routine StampLogic::land() {
    co_await engine::waitSeconds(0.75);
    if (shtamp) shtamp->transform().setLocalScale(glm::vec3(2.f));
    for (double t = 0;;) {
        // The factor 3 brings t to 1 in a third of a second; halfway, at 0.5, alpha is 0.25.
        t += 3.0 * world().time().deltaTime;
        const float k = static_cast<float>(std::min(t, 1.0));
        if (shtampImage) shtampImage->color.a = k * k;
        if (t >= 1.0) break;
        co_await engine::nextFrame();
    }
    if (shtamp) shtamp->transform().setLocalScale(glm::vec3(2.f));
    if (shtampImage) shtampImage->color.a = 1.f;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::StampLogic, "StampLogic")
