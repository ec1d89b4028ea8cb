#include "stations/boiler/warm_play_anim.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "stations/boiler/last_warm.h"

namespace tavelle {

void WarmPlayAnim::start() {
    slices = LastWarm::slicess;
    count = 0;
    Step();
}

engine::SpriteRenderer* WarmPlayAnim::slice(int k) const {
    if (k < 0 || k >= static_cast<int>(slices.size())) return nullptr;
    return slices[static_cast<size_t>(k)].get();
}

void WarmPlayAnim::Step() {
    if (arrived_) return;
    const int n = static_cast<int>(slices.size());
    if (count >= n) {
        arrive();
        return;
    }
    const double seconds = n > 0 ? kCrossingSeconds / n : kCrossingSeconds;
    // The glow reaches onto the turn lying next to this one.
    if (count >= 9 && count <= 17) fades_.fade(slice(count + 8), 1.f, seconds);
    if (count >= 24 && count <= 26) fades_.fade(slice(count + 3), 1.f, seconds);
    fades_.fade(slice(count == 0 ? n - 1 : count - 1), 0.f, seconds);
    engine::SpriteRenderer* lit = slice(count);
    if (!lit) {
        ++count;
        Step();
        return;
    }
    fades_.fade(lit, 1.f, seconds, [this] {
        ++count;
        Step();
    });
}

void WarmPlayAnim::arrive() {
    // The pulse ends here: its last slice goes dark and nothing of it runs
    // on, so no slice is left lit when it is removed.
    arrived_ = true;
    count = 0;
    fades_.stopAll();
    cancelInvoke();
    const int n = static_cast<int>(slices.size());
    if (n > 0) fades_.fade(slice(n - 1), 0.f, kCrossingSeconds / n);
    if (spiralAnimation) {
        engine::GameObject* spiral = world().instantiate(*spiralAnimation, spiralAnimation->parent());
        spiral->setActive(true);
    }
    invoke("Remove", 1.0, [this] { world().destroy(gameObject()); });
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::WarmPlayAnim, "WarmPlayAnim")
