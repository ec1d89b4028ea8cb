/*
 * Presses the button on its own object once per save, the first time start() finds the object's
 * key at 0.
 */
#include "tutorial/check_firs_enter_intutorial.h"

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"

namespace tavelle {

void CheckFirsEnterIntutorial::start() {
    // Objects with the same name share this key, so only the first of them to start is pressed.
    const std::string key = gameObject()->name() + "FirstInTutorial";
    if (Game::prefs().getInt(key) != 0) return;
    // Stored before the button is looked up, so an object without one logs its failure only once.
    Game::prefs().setInt(key, 1);
    if (auto* b = getComponent<engine::Button>()) b->press();
    else engine::logFailure("CheckFirsEnterIntutorial: \"" + gameObject()->name() + "\" is not a button");
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CheckFirsEnterIntutorial, "CheckFirsEnterIntutorial")
