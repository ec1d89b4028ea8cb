/*
 * Copies a template object, puts the copy at the spawner's world position with the spawner's local
 * rotation, and switches it on.
 */
#include "garden/trees/doblicate_sprite.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace tavelle {

engine::GameObject* DoblicateSprite::Spawn() {
    if (!obj) {
        engine::log("DoblicateSprite on " + gameObject()->path() + ": no leaf to copy");
        return nullptr;
    }
    engine::GameObject* leaf = world().instantiate(*obj);
    if (!leaf) return nullptr;
    leaf->transform().setPosition(gameObject()->transform().position());
    leaf->transform().setLocalEulerAngles(gameObject()->transform().localEulerAngles());
    // Switched on last, so the leaf is already in place when it appears.
    leaf->setActive(true);
    return leaf;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::DoblicateSprite, "DoblicateSprite")
