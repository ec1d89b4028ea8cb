#include "shell/scene_switcher.h"

#include "core/class_reset.h"
#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/core/log.h"
#include "engine/scene/operations.h"
#include "shell/audio_controller.h"
#include "shell/closer_all_colider.h"
#include "shell/ui_buttons_controller.h"

namespace tavelle {

void SceneSwitcher::ResetStatics() {
    curentSceneName.clear();
    nameLastScene.clear();
    UiButtonsStatic.clear();
    uiButtonsHidden = false;
}

void SceneSwitcher::start() { Reloadd(); }

void SceneSwitcher::update() { UpdateButt(); }

void SceneSwitcher::Reloadd() {
    UiButtonsStatic = UiButtons;
    nameLastScene.clear();
    itsLoaded = false;
    curentSceneName = "MainPerspective";
    // A new game (or one closed during the opening story) opens with the
    // story, which then fades to the home panorama itself.
    if (Game::prefs().getInt("TuterCheck") != 2) {
        curentSceneName = "OpeningStory";
        Game::engine().scenes().loadSceneAsync("OpeningStory");
    } else if (!scenes.empty()) {
        Game::engine().scenes().loadSceneAsync(scenes[0]);
    } else {
        engine::log("SceneSwitcher: no scenes to load");
    }

    // Before the opening story is over, the house stays closed: the story
    // and the lessons switch on what each step needs.
    if (Game::prefs().getInt("TuterCheck") == 2) return;
    if (PoolObjects::audioController) PoolObjects::audioController->gameObject()->setActive(false);
    if (convas) convas->setActive(true);
    CloserAllColider::ClickOff();
    CloserAllColider::SetButtonsInteractable(false);
    if (PoolObjects::uiButton) PoolObjects::uiButton->Off();
}

// Only looks at the top of the stack, whereas LoadScene removes it, so asking for the name does
// not change the history.
std::string SceneSwitcher::LastSceen(const std::string& nameScene) {
    if (nameScene != "Last") return nameScene;
    return nameLastScene.empty() ? std::string() : nameLastScene.back();
}

// From "MainPerspective", opening "Shop" leaves the stack as [MainPerspective] and the current
// name as "Shop"; LoadScene("Last") then loads "MainPerspective" and empties the stack.
void SceneSwitcher::SetLastScene(const std::string& nextScene) {
    nameLastScene.push_back(curentSceneName);
    curentSceneName = nextScene;
}

std::shared_ptr<engine::SceneLoad> SceneSwitcher::LoadScene(const std::string& nameScene) {
    std::string name = nameScene;
    if (name == "Last") {
        if (nameLastScene.empty()) {
            engine::log("SceneSwitcher: \"Last\" asked for with an empty back stack; nothing loads");
            return nullptr;
        }
        name = nameLastScene.back();
        nameLastScene.pop_back();
        curentSceneName = name;
    }
    return Game::engine().scenes().loadSceneAsync(name);
}

void SceneSwitcher::UpdateButt() {
    if (sceneBackButton) sceneBackButton->setActive(!nameLastScene.empty() && !uiButtonsHidden);
}

void SceneSwitcher::ShowUiButtons(bool on) {
    uiButtonsHidden = !on;
    // The settings stay away until the first day's lesson is over: a panel
    // that closes during the lesson (the garden's seed selector) brings back
    // only what the lesson lets the player use.
    const bool lesson = Game::prefs().getInt("TutorStart") < 18;
    for (size_t i = 0; i < UiButtonsStatic.size(); ++i) {
        auto& b = UiButtonsStatic[i];
        if (!b) continue;
        // The back button (index 2) comes back only when there is a scene to go back to.
        const bool back = i == 2;
        const bool gear = i == 0;
        b->setActive(on && (!back || !nameLastScene.empty()) && !(gear && lesson));
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::SceneSwitcher, "SceneSwitcher")
ENGINE_OPERATION(tavelle::SceneSwitcher, "Reloadd", &tavelle::SceneSwitcher::Reloadd)

TAVELLE_CLASS_RESET(tavelle::SceneSwitcher, &tavelle::SceneSwitcher::ResetStatics)
