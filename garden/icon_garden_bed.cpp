/*
 * Draws a garden bed from the store and plays its purchase. Refresh finds the bed by its object's
 * name and shows either the weeds and buy sign or the ground, where updateMarks sets one mark per
 * spot. Bought runs the animation and ends in Refresh, so the stored state has the last word.
 */
#include "garden/icon_garden_bed.h"

#include "core/game.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"
#include "garden/garden_beds.h"
#include "garden/plant_garden_manager.h"
#include "garden/ui_place.h"
#include "ui_anim/ease_scale.h"

namespace tavelle {
namespace {

using ui_place::Show;
void scaleTo(const engine::Ref<engine::GameObject>& o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

}  // namespace

void IconGardenBed::describe(engine::TypeBuilder<IconGardenBed>& t) {
    t.field("Plus", &IconGardenBed::Plus)
        .field("Weeds", &IconGardenBed::Weeds)
        .field("Ground", &IconGardenBed::Ground)
        .field("Plants", &IconGardenBed::Plants)
        .field("Wait", &IconGardenBed::Wait)
        .field("plantGardenmanager", &IconGardenBed::plantGardenmanager);
}

void IconGardenBed::Refresh() {
    const garden::Bed* bed = garden::FindBed(gameObject()->name());
    if (!bed) return;  // only the eleven beds
    if (Game::prefs().getInt(std::string(bed->key)) == 1) {
        Show(Plus, false);
        Show(Weeds, false);
        Show(Ground, true);
        updateMarks();
    } else {
        Show(Plus, true);
        Show(Weeds, true);
        Show(Ground, false);
    }
}

void IconGardenBed::updateMarks() {
    // Dereferenced unchecked: Refresh, the caller, has already returned for names that are not
    // beds.
    const auto keys = garden::SpotKeys(*garden::FindBed(gameObject()->name()));
    auto& prefs = Game::prefs();
    for (size_t j = 0; j < keys.size(); ++j) {
        // Spots beyond the end of either list get an empty Ref, which the calls below skip.
        engine::Ref<engine::GameObject> free = j < Plants.size() ? Plants[j]
                                                                 : engine::Ref<engine::GameObject>();
        engine::Ref<engine::GameObject> busy = j < Wait.size() ? Wait[j] : engine::Ref<engine::GameObject>();
        if (prefs.getInt(keys[j] + "Condition") != 0) {
            // Scaled to zero before it is shown, so the mark does not appear at full size before
            // it grows.
            scaleTo(busy, 0.f);
            Show(busy, true);
            Show(free, false);
            if (busy) startRoutine(grow(busy));
        } else {
            const engine::Ticks rest = garden::ReadStamp(keys[j] + "Time");
            // A spot that is not busy but still resting shows neither mark; the free one appears
            // once the stamp has passed or when there is none.
            const bool restOver = rest == garden::kNone || garden::SecondsUntil(rest) <= 0;
            if (restOver) {
                scaleTo(free, 0.f);
                Show(free, true);
                if (free) startRoutine(grow(free));
            } else {
                Show(free, false);
            }
            Show(busy, false);
        }
    }
}

// Takes the Ref by value because the coroutine outlives the loop variable passed to it.
engine::Routine IconGardenBed::grow(engine::Ref<engine::GameObject> mark) {
    co_await EaseScale(world(), mark, 0.f, 1.f);
}

void IconGardenBed::Bought() {
    // Ends mark animations and any earlier purchase run that would scale the same objects.
    stopAllRoutines();
    startRoutine(bought());
}

engine::Routine IconGardenBed::bought() {
    Show(Plus, false);
    co_await EaseScale(world(), Weeds, 1.f, 0.f);
    scaleTo(Ground, 0.f);
    Show(Ground, true);
    co_await EaseScale(world(), Ground, 0.f, 1.f);
    scaleTo(Weeds, 1.f);  // the weeds are hidden by the refresh; ready should the bed ever be unowned again
    // The bed key must be stored as 1 by now, or this brings back the buy sign and weeds.
    Refresh();
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::IconGardenBed, "IconGardenBed")
ENGINE_OPERATION(tavelle::IconGardenBed, "Refresh", &tavelle::IconGardenBed::Refresh)
ENGINE_OPERATION(tavelle::IconGardenBed, "Bought", &tavelle::IconGardenBed::Bought)
