/*
 * Controls whether the shell's buttons are visible and whether they can be pressed, as two
 * separate things: On and Off switch the objects, Enable and Disable only the Button components.
 * Empty references are skipped throughout. Enabling the component also schedules the visitor's
 * display from the stored story step.
 */
#include "shell/ui_buttons_controller.h"

#include <charconv>

#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/scene/operations.h"
#include "engine/ui/button.h"
#include "story/load_story.h"

namespace tavelle {

void UiButtonsController::On() {
    for (auto& b : buttons)
        if (b) b->setActive(true);
    // Off hides the quick book too; after the lessons it comes back with the
    // other buttons (the lessons keep it hidden themselves).
    if (PoolObjects::fastBook && Game::prefs().getInt("TutorStart") >= 18)
        PoolObjects::fastBook->setActive(true);
}

void UiButtonsController::Off() {
    for (auto& b : buttons)
        if (b) b->setActive(false);
    if (PoolObjects::fastBook) PoolObjects::fastBook->setActive(false);
}

void UiButtonsController::Enable() {
    for (auto& b : buttons)
        if (b)
            if (auto* button = b->getComponent<engine::Button>()) button->interactable = true;
}

// The buttons stay visible; an object without a Button component is left as it is.
void UiButtonsController::Disable() {
    for (auto& b : buttons)
        if (b)
            if (auto* button = b->getComponent<engine::Button>()) button->interactable = false;
}

// Repeated each frame, so a different rate set elsewhere lasts only until the next update.
void UiButtonsController::update() { Game::engine().setTargetFrameRate(120); }

void UiButtonsController::onEnable() {
    invoke("ShowVisitor", 0.1, [this] {
        const int step = Game::prefs().getInt("PlayerProfileKey");
        auto it = LoadStory::transformCharacters.find(step);
        // Both entries are needed below: the first holds the count as text, the second is passed
        // to ShowCharacter.
        if (it == LoadStory::transformCharacters.end() || it->second.size() < 2) return;
        int count = 0;
        const std::string& first = it->second[0];
        // Text that doesn't start with a number leaves count at 0, so no visitor is shown; "2"
        // gives 2 and makes the call.
        std::from_chars(first.data(), first.data() + first.size(), count);
        if (count != 0 && vizitors)
            engine::Operations::call(*vizitors, "ShowCharacter", engine::Json(it->second[1]));
    });
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::UiButtonsController, "UiButtonsController")
ENGINE_OPERATION(tavelle::UiButtonsController, "On", &tavelle::UiButtonsController::On)
ENGINE_OPERATION(tavelle::UiButtonsController, "Off", &tavelle::UiButtonsController::Off)
ENGINE_OPERATION(tavelle::UiButtonsController, "Enable", &tavelle::UiButtonsController::Enable)
ENGINE_OPERATION(tavelle::UiButtonsController, "Disable", &tavelle::UiButtonsController::Disable)
