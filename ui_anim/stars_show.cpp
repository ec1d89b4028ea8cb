/*
 * Walks through the star groups on a repeating timer, toggling images, so each step builds on the
 * state left before. Disabling stops the timer but keeps count, and enabling resumes from there.
 */
#include "ui_anim/stars_show.h"

#include "engine/scene/game_object.h"

namespace tavelle {

namespace {
void flip(engine::Image* image) {
    if (image) image->setEnabled(!image->enabled());
}
}  // namespace

void StarsShow::onEnable() {
    invokeRepeating("Step", 0.01, 0.25, [this] { Step(); });
}

void StarsShow::onDisable() { cancelInvoke("Step"); }

void StarsShow::Step() {
    const int n = static_cast<int>(stars0.size());
    if (count >= 0 && count < n) {
        flip(stars0[static_cast<size_t>(count)].get());
    } else if (count == n) {
        for (auto& s : stars1) flip(s.get());
    } else if (count == n + 1) {
        for (auto& s : stars2) flip(s.get());
    } else if (count == n + 2) {
        // The increment below turns -1 into 0, restarting the cycle.
        count = -1;
    }
    ++count;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::StarsShow, "StarsShow")
