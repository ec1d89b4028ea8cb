/*
 * Plays a short frame sequence and then hands over to a drop. start() tints the frames and begins
 * the repeat, NextFrame() steps through them using `number`, and release() spawns the drop and
 * schedules the object's own removal.
 */
#include "stations/boiler/woter_spiral_animation.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "stations/ingrid_in_mini_games.h"

namespace tavelle {

namespace {
void tint(engine::SpriteRenderer& r) {
    const float a = r.color.a;
    r.color = IngridInMiniGames::wotherColor;
    // The frame's own alpha is put back, so only the hue comes from the shared colour.
    r.color.a = a;
}
}  // namespace

void WoterSpiralAnimation::start() {
    for (auto& r : slidss)
        if (r) tint(*r);
    invokeRepeating("NextFrame", 0.01, 0.1, [this] { NextFrame(); });
}

void WoterSpiralAnimation::NextFrame() {
    // With 3 frames, three ticks show frames 0 to 2 and the fourth ends the repeat, so the last
    // frame also gets its full 0.1 s.
    if (number >= static_cast<int>(slidss.size())) {
        cancelInvoke("NextFrame");
        invoke("Release", 0.1, [this] { release(); });
        return;
    }
    for (auto& r : slidss)
        if (r) r->gameObject()->setActive(false);
    if (auto& r = slidss[static_cast<size_t>(number)]) r->gameObject()->setActive(true);
    ++number;
}

void WoterSpiralAnimation::release() {
    if (!slidss.empty() && slidss.back()) slidss.back()->gameObject()->setActive(false);
    number = 0;
    if (drop) {
        engine::GameObject* d = world().instantiate(*drop);
        if (auto* r = d->getComponent<engine::SpriteRenderer>()) tint(*r);
        d->setActive(true);
    } else {
        engine::log("WoterSpiralAnimation on " + gameObject()->path() + ": no drop prototype");
    }
    // The delay is independent of the drop, so the swirl goes away even without a prototype.
    invoke("Remove", 0.3, [this] { world().destroy(gameObject()); });
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::WoterSpiralAnimation, "WoterSpiralAnimation")
