/*
 * Open() starts two timelines that run side by side: a repeating "show" timer that activates one
 * object per tick, and a routine that pans after its own delay. They share no state, so either may
 * end first.
 */
#include "stations/mortar/promo_mash.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "shell/volume_value.h"

namespace tavelle {

void PromoMash::Open() {
    cancelInvoke("show");
    invokeRepeating("show", kStep, kStep, [this] { showNext(); });
    startRoutine(pan());
}

void PromoMash::showNext() {
    // The timer cancels itself on the first tick past the list; an empty list ends it at once.
    if (count < 0 || static_cast<size_t>(count) >= objs.size()) {
        cancelInvoke("show");
        return;
    }
    if (count % 3 == 0) VolumeValue::PlaySFX("pestle_take");
    if (auto& o = objs[static_cast<size_t>(count)]) o->setActive(true);
    ++count;
}

engine::Routine PromoMash::pan() {
    co_await engine::waitSeconds(kPanDelay);
    for (double t = 0;;) {
        t = std::min(kPanSeconds, t + world().time().deltaTime);
        if (!camerda) co_return;
        const float z = camerda->transform().localPosition().z;
        // Position follows elapsed time, not frame count: 1 s in, x is -18.94 x 0.25 = -4.735.
        camerda->transform().setLocalPosition({kPanX * static_cast<float>(t / kPanSeconds), 0.f, z});
        if (t >= kPanSeconds) break;
        co_await engine::nextFrame();
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PromoMash, "PromoMash")
ENGINE_OPERATION(tavelle::PromoMash, "Open", &tavelle::PromoMash::Open)
