/*
 * Stores a slot's herb under the slot's key and its condition under that key plus "Condition",
 * such as "Pluse2Condition"; a newly placed herb gets 0.
 */
#include "stations/drying_set_time.h"

#include "core/game.h"

namespace tavelle {

void DryingSetTime::SetNameAndTime(const std::string& nameParam, const std::string& nameFlower) {
    Game::prefs().setString(nameParam, nameFlower);
    SetTime(nameParam, 0);
}

void DryingSetTime::SetTime(const std::string& nameParam, int cond) {
    Game::prefs().setInt(nameParam + "Condition", cond);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::DryingSetTime, "DryingSetTime")
