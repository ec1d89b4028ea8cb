/*
 * Opens the linked panel when the counter object is tapped: the sound plays first, then the panel
 * goes active, and a tap without a target is only logged.
 */
#include "story/shop/shop_counter_item.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "shell/volume_value.h"

namespace tavelle {

void ShopCounterItem::Open() {
    if (!target) {
        engine::logFailure("shop: " + gameObject()->name() + " opens no panel");
        return;
    }
    VolumeValue::PlaySFX(sound);
    target->setActive(true);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::ShopCounterItem, "ShopCounterItem")
ENGINE_OPERATION(tavelle::ShopCounterItem, "Open", &tavelle::ShopCounterItem::Open)
