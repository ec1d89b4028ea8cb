/*
 * Fills the receiver drop by drop and pays out its product once. awake publishes this holder, its
 * first child and its panel as statics and re-arms the payout; GetUp moves that shared liquid but
 * credits its own instance's `nameFlower`.
 */
#include "stations/last_woter.h"

#include "core/class_reset.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace tavelle {

void LastWoter::ResetStatics() {
    obj = nullptr;
    mainobj = nullptr;
    succeedPanelS = nullptr;
    firsAdd = true;
}

void LastWoter::awake() {
    mainobj = this;
    obj = gameObject()->child(0);
    succeedPanelS = succeedPanel;
    firsAdd = true;
}

void LastWoter::GetUp(float f) {
    if (!obj) return;
    glm::vec3 p = obj->transform().position();
    // The step is not clamped: with f = 0.1 a level of -6.40 rises to -6.30, past the brim, and
    // the following drop pays out.
    if (p.y < kFull) {
        p.y += f;
        obj->transform().setPosition(p);
        return;
    }
    if (!firsAdd) return;
    // Cleared before the name check, so an empty receiver logs once, not on each further drop.
    firsAdd = false;
    if (nameFlower.empty()) {
        // Nothing was committed in this visit: there is nothing to credit.
        engine::log("LastWoter on " + gameObject()->path() +
                    ": the receiver is full but no ingredient was loaded");
        return;
    }
    LoadInventar::AddOrTakeCount(nameFlower, 1);
    if (OpenSucceedMiniGamePanel* panel = succeedPanelS.get()) {
        if (ingridient && panel->picture && !ingridient->sprite.empty())
            panel->picture->sprite = ingridient->sprite;
        if (panel->badge) {
            panel->badge->sprite = "badge_DoubleBoiler";
            panel->badge->gameObject()->setActive(true);
        }
        panel->OpenPanel();
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LastWoter, "LastWoter")
TAVELLE_CLASS_RESET(tavelle::LastWoter, &tavelle::LastWoter::ResetStatics)
