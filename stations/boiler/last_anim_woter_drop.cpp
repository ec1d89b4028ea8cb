/*
 * Turns a falling drop that touches this trigger into a higher, tinted liquid surface and a
 * splash. The contact handler filters by object name, and Catch does the work.
 */
#include "stations/boiler/last_anim_woter_drop.h"

#include "core/class_reset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "stations/ingrid_in_mini_games.h"
#include "stations/last_woter.h"

namespace tavelle {

void LastAnimWoterDrop::ResetStatics() { posY = 0.f; }

void LastAnimWoterDrop::onTriggerEnter2D(engine::GameObject& other) {
    if (other.name() != "Drop(Clone)") return;
    Catch(other);
}

void LastAnimWoterDrop::Catch(engine::GameObject& drop) {
    // Must be set before the splash is made, since LastDropsAnimatios::start reads it to place
    // itself.
    posY = transform().position().y;
    // The surface and the liquid under it take the distillate's colour.
    if (auto* r = gameObject()->getComponent<engine::SpriteRenderer>())
        r->color = IngridInMiniGames::wotherColor;
    if (engine::GameObject* body = gameObject()->parent())
        if (auto* r = body->getComponent<engine::SpriteRenderer>()) r->color = IngridInMiniGames::wotherColor;
    if (LastWoter::mainobj) LastWoter::mainobj->GetUp(kRise);
    if (lastDrop) {
        engine::GameObject* splash = world().instantiate(*lastDrop);
        splash->setActive(true);
    }
    engine::Ref<engine::GameObject> gone(&drop);
    // The removal waits until after the trigger callback, and the drop is tested again in case it
    // has gone by then.
    invoke("RemoveDrop", 0.01, [this, gone] {
        if (gone) world().destroy(gone.get());
    });
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::LastAnimWoterDrop, "LastAnimWoterDrop")
TAVELLE_CLASS_RESET(tavelle::LastAnimWoterDrop, &tavelle::LastAnimWoterDrop::ResetStatics)
