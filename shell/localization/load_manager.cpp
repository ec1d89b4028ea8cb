/*
 * A routine started in awake polls the static ready flag and then opens the gate; if the flag is
 * already set, the indicator is not turned on.
 */
#include "shell/localization/load_manager.h"

#include "engine/core/log.h"

namespace tavelle {

ENGINE_COMPONENT(LoadManager, "LoadManager")

namespace {
void logReady() {
    engine::log(std::string("localizationManager.IsReady: ") +
                (LocalizationManager::isReady ? "True" : "False"));
}
}  // namespace

void LoadManager::awake() {
    logReady();
    startRoutine(WaitForTexts());
}

engine::Routine LoadManager::WaitForTexts() {
    if (!LocalizationManager::isReady) {
        if (engine::GameObject* indicator = loadingIndicator.get()) indicator->setActive(true);
        // Looks every 0.01 s; the log hears about it once a second.
        for (int looks = 1; !LocalizationManager::isReady; ++looks) {
            co_await engine::waitSeconds(kPollSeconds);
            if (looks % 100 == 0) logReady();
        }
        // The loop can end between two of its hundredth looks, so the final state is logged here.
        logReady();
    }
    Open();
}

void LoadManager::Open() {
    // Also hides an indicator that was left active in the scene.
    if (engine::GameObject* indicator = loadingIndicator.get()) indicator->setActive(false);
    for (auto& o : objs)
        if (engine::GameObject* g = o.get()) g->setActive(true);
}

}  // namespace tavelle
