/*
 * Polls the saved flag in every update. While the lesson is due, the scene's input is held back
 * and the panel's LessonScript is begun once. CollidersOn ends that state by changing the flag, so
 * the next update takes the other branch and settles whether the delivery entry shows.
 */
#include "tutorial/duzadez_delivery_tutorial.h"

#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "shell/scene_switcher.h"
#include "tutorial/lesson_script.h"

namespace tavelle {

bool DuzadezDeliveryTutorial::Runs() {
    auto& prefs = Game::prefs();
    return prefs.getInt("PlayerProfileKey") >= 1 && prefs.getInt("DuzadezDeliveryTutorial", 0) == 0;
}

void DuzadezDeliveryTutorial::setColliders(bool on) {
    for (auto& o : _coliders)
        if (o)
            if (auto* c = o->getComponent<engine::Collider2D>()) c->setEnabled(on);
}

void DuzadezDeliveryTutorial::update() {
    if (Runs()) {
        // Applied again every frame, so a collider or button that something else switches on
        // during the lesson goes off at the next update.
        setColliders(false);
        if (PoolObjects::fastBook) PoolObjects::fastBook->setActive(false);
        for (size_t i = 0; i < 3 && i < SceneSwitcher::UiButtonsStatic.size(); ++i)
            if (SceneSwitcher::UiButtonsStatic[i]) SceneSwitcher::UiButtonsStatic[i]->setActive(false);
        // begun_ limits this to one frame although the branch runs on each one. A panel dismissed
        // through InActive beforehand is not opened.
        if (_1 && !_1Active && !begun_) {
            begun_ = true;
            _1->setActive(true);
            if (auto* lesson = _1->getComponent<LessonScript>()) lesson->Begin();
        }
        return;
    }
    if (_delivery) _delivery->setActive(Game::prefs().getInt("DuzadezDeliveryTutorial", 0) == 1);
}

void DuzadezDeliveryTutorial::CollidersOn() {
    // The flag has to change first: while it is 0, Runs stays true and the next update would take
    // back everything enabled below.
    Game::prefs().setInt("DuzadezDeliveryTutorial", 1);
    engine::log("lesson: the delivery lesson is done");
    setColliders(true);
    if (PoolObjects::fastBook) PoolObjects::fastBook->setActive(true);
    SceneSwitcher::ShowUiButtons(true);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::DuzadezDeliveryTutorial, "DuzadezDeliveryTutorial")
ENGINE_OPERATION(tavelle::DuzadezDeliveryTutorial, "InActive", &tavelle::DuzadezDeliveryTutorial::InActive)
ENGINE_OPERATION(tavelle::DuzadezDeliveryTutorial, "CollidersOn",
                 &tavelle::DuzadezDeliveryTutorial::CollidersOn)
