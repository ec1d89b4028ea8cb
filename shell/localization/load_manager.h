#pragma once
// The readiness gate: keeps the objects of `objs` (set inactive in the
// scene) hidden until the first language load of the run has completed,
// then shows them. While it waits, `loadingIndicator` (if set) is shown so
// the player sees that the game is loading; it is hidden once the texts are
// ready.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "shell/localization/localization_manager.h"

namespace tavelle {

class LoadManager : public engine::Component {
public:
    engine::Ref<LocalizationManager> localizationManager;  // held, not used
    std::vector<engine::Ref<engine::GameObject>> objs;
    engine::Ref<engine::GameObject> loadingIndicator;

    static void describe(engine::TypeBuilder<LoadManager>& t) {
        t.field("localizationManager", &LoadManager::localizationManager)
            .field("objs", &LoadManager::objs)
            .field("loadingIndicator", &LoadManager::loadingIndicator);
    }

    // How often the gate looks at the ready flag.
    static constexpr double kPollSeconds = 0.01;

    void awake() override;

private:
    engine::Routine WaitForTexts();
    void Open();
};

}  // namespace tavelle
