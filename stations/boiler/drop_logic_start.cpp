/*
 * Moves each drop to one fixed world position at awake, overriding where it was placed.
 */
#include "stations/boiler/drop_logic_start.h"

#include "engine/scene/game_object.h"

namespace tavelle {

void DropLogicStart::awake() { gameObject()->transform().setPosition({kX, kY, kZ}); }

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::DropLogicStart, "DropLogicStart")
