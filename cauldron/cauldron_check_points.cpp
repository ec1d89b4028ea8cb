/*
 * Adds up the stars' drawn link ends and asks the manager for the potion once the sum reaches
 * PointCauldron::countConection.
 */
#include "cauldron/cauldron_check_points.h"

#include "cauldron/point_cauldron.h"
#include "cauldron/points_cauldron_manager.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace tavelle {

void CauldronCheckPoints::Check() {
    count = 0;
    for (auto& child : gameObject()->children())
        if (auto* star = child->getComponent<PointCauldron>()) count += star->count;
    // With nothing drawn, 0 could equal an unset total of 0, so an empty drawing is turned away
    // first.
    if (count == 0 || count != PointCauldron::countConection) return;
    if (manager) manager->PotionResult();
    else engine::log("CauldronCheckPoints on " + gameObject()->path() + ": no manager to credit the potion");
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CauldronCheckPoints, "CauldronCheckPoints")
