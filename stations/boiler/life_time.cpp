/*
 * Destroys its object after a delay; calling Live again replaces the pending removal.
 */
#include "stations/boiler/life_time.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "stations/boiler/fire_logic.h"

namespace tavelle {

void LifeTime::Live(double seconds) {
    cancelInvoke("Die");
    invoke("Die", seconds, [this] { world().destroy(gameObject()); });
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LifeTime, "LifeTime")
