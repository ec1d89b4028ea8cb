/*
 * Keeps an object across scene loads, and separately ties the shared quick book's visibility to
 * another component: hidden on enable, shown on disable, with no earlier state saved.
 */
#include "shell/tag_not_destroed.h"

#include "core/pool_objects.h"
#include "engine/scene/world.h"

namespace tavelle {

void TagNotDestroed::awake() { world().dontDestroyOnLoad(gameObject()); }

void HideFastBook::onEnable() {
    if (PoolObjects::fastBook) PoolObjects::fastBook->setActive(false);
}

void HideFastBook::onDisable() {
    if (PoolObjects::fastBook) PoolObjects::fastBook->setActive(true);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::TagNotDestroed, "TagNotDestroed")
ENGINE_COMPONENT(tavelle::HideFastBook, "HideFastBook")
