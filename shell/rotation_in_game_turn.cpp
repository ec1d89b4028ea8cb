/*
 * Switches the requested orientation and hides the quick book when the component starts, then
 * shows the book again on destruction. The static current carries the game's orientation from one
 * instance to the next.
 */
#include "shell/rotation_in_game_turn.h"

#include <SDL.h>

#include "core/class_reset.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"

namespace tavelle {

void RotationInGameTurn::apply(Orientation o) {
    current = o;
    // Phones rotate by this hint; upside-down portrait is never allowed.
    SDL_SetHint(SDL_HINT_ORIENTATIONS,
                o == Orientation::Landscape ? "LandscapeLeft LandscapeRight" : "Portrait");
}

void RotationInGameTurn::start() {
    // Must come before apply, which overwrites current; otherwise the target would be saved as the
    // original.
    originalOrientation = current;
    if (PoolObjects::fastBook) PoolObjects::fastBook->setActive(false);
    apply(TargetOrientation);
}

void RotationInGameTurn::onDestroy() {
    if (PoolObjects::fastBook) PoolObjects::fastBook->setActive(true);
    apply(originalOrientation);
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::RotationInGameTurn, "RotationInGameTurn")

TAVELLE_CLASS_RESET(tavelle::RotationInGameTurn, &tavelle::RotationInGameTurn::ResetStatics)
