/*
 * Plays the landing sound when the handle touches this object while out of the hand, then clears
 * the shared `canPlay` flag so that further bounces stay silent.
 */
#include "stations/mortar/drop_morter_from_handle.h"

#include "engine/scene/game_object.h"
#include "shell/volume_value.h"
#include "stations/mortar/mortar_follow_to_pivot.h"

namespace tavelle {

void DropMorterFromHandle::onCollisionEnter2D(const engine::Collision2D& c) {
    if (!c.other || c.other->name() != "MortarHandle") return;
    if (MortarFollowToPivot::inHand || !MortarFollowToPivot::canPlay) return;
    VolumeValue::PlaySFX("pestle_take");
    MortarFollowToPivot::canPlay = false;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::DropMorterFromHandle, "DropMorterFromHandle")
