/*
 * Decides whether a sheet has anything to offer by asking the stock for each listed identifier
 * until one has a count. The check runs when the component is enabled; a later change of stock
 * shows only after another Refresh().
 */
#include "stations/empty_stock_notice.h"

#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "shell/load_scene_ui.h"

namespace tavelle {

bool EmptyStockNotice::AnyInStock() const {
    // A missing list counts as nothing in stock, so Refresh() logs it and shows the notice.
    if (!inventar) return false;
    for (const std::string& id : inventar->designations)
        if (LoadInventar::GetCount(id) > 0) return true;
    return false;
}

bool EmptyStockNotice::Refresh() {
    if (!inventar)
        engine::log("EmptyStockNotice on " + gameObject()->path() + ": no inventory list to check");
    const bool empty = !AnyInStock();
    if (notice) notice->setActive(empty);
    return empty;
}

void EmptyStockNotice::onEnable() { Refresh(); }

void EmptyStockNotice::GoToGarden() {
    // Without a loading screen the player stays here and only a log line is written.
    if (PoolObjects::loadSceneUI) PoolObjects::loadSceneUI->SetOn("Garden");
    else
        engine::log("EmptyStockNotice on " + gameObject()->path() +
                    ": no loading screen to reach the garden");
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::EmptyStockNotice, "EmptyStockNotice")
ENGINE_OPERATION(tavelle::EmptyStockNotice, "GoToGarden", &tavelle::EmptyStockNotice::GoToGarden)
