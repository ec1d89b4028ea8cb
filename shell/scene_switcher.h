#pragma once
// Loads scenes and keeps the back stack. The back button shows exactly when
// the stack is not empty. While the opening story has not finished, the
// story opens first and the start gate blocks the house until it ends.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_manager.h"

namespace tavelle {

class SceneSwitcher : public engine::Component {
public:
    std::vector<std::string> scenes;  // entry 0 is loaded at start
    engine::Ref<engine::GameObject> sceneBackButton;
    std::vector<engine::Ref<engine::GameObject>> UiButtons;  // the three top buttons
    engine::Ref<engine::GameObject> convas;                  // shown while the tutorial runs
    bool itsLoaded = false;

    static inline std::string curentSceneName;
    static inline std::vector<std::string> nameLastScene;  // back stack, top at the end
    static inline std::vector<engine::Ref<engine::GameObject>> UiButtonsStatic;
    static inline bool uiButtonsHidden =
        false;  // a panel hid the top buttons; the back button stays hidden too

    static void describe(engine::TypeBuilder<SceneSwitcher>& t) {
        t.field("scenes", &SceneSwitcher::scenes)
            .field("sceneBackButton", &SceneSwitcher::sceneBackButton)
            .field("UiButtons", &SceneSwitcher::UiButtons)
            .field("convas", &SceneSwitcher::convas);
    }

    void Reloadd();
    // Resolves "Last" (popping the stack) and starts the load; null when
    // "Last" is asked for with an empty stack.
    std::shared_ptr<engine::SceneLoad> LoadScene(const std::string& nameScene);
    static std::string LastSceen(const std::string& nameScene);
    static void SetLastScene(const std::string& nextScene);
    void UpdateButt();
    // Shows or hides the three top buttons (panels that hold the player's
    // attention hide them); a missing one is skipped.
    static void ShowUiButtons(bool on);

    void start() override;
    void update() override;
    static void ResetStatics();
};

}  // namespace tavelle
