#pragma once
// A bare engine with a temporary data folder of language files and the
// localization's process-wide state reset around each test.
#include <string>
#include <utility>
#include <vector>

#include "../engine/core_fixture.h"
#include "core/game.h"
#include "engine/scene/world.h"
#include "shell/localization/localization_manager.h"

namespace l10ntest {

// {"items": [{"k": k, "v": v}, ...]} (keys and texts without quotes or backslashes).
inline std::string languageFile(const std::vector<std::pair<std::string, std::string>>& items) {
    std::string s = "{\"items\": [";
    for (size_t i = 0; i < items.size(); ++i)
        s += (i ? ",\n" : "\n") + std::string("  {\"k\": \"") + items[i].first + "\", \"v\": \"" +
             items[i].second + "\"}";
    return s + "\n]}\n";
}

struct LocalizationTest : ::testing::Test {
    enginetest::CoreEngine e;
    engine::World& world = e->world();
    engine::PrefStore& prefs = e->prefs();

    explicit LocalizationTest(const std::string& dataRoot = "") : e("l10n", dataRoot) {
        tavelle::Game::attach(*e);
        tavelle::LocalizationManager::ResetProcessState();
        tavelle::LocalizationManager::SetSupportersRefresh(nullptr);
    }
    ~LocalizationTest() override {
        tavelle::LocalizationManager::ResetProcessState();
        tavelle::LocalizationManager::SetSupportersRefresh(nullptr);
    }

    // A scene manager as a scene creates it: tagged, fields set, then woken.
    tavelle::LocalizationManager* manager(std::vector<std::string> files,
                                          engine::GameObject* parent = nullptr) {
        world.holdLifecycle();
        auto* o = world.createObject("LocalizationManager", parent);
        o->setTag(tavelle::LocalizationManager::kTag);
        auto* m = o->addComponent<tavelle::LocalizationManager>();
        m->Ru = "Roman";
        m->Zh = "Arial";
        m->filesNames = std::move(files);
        world.releaseLifecycle();
        world.activateTree(o);
        return m;
    }
    // Wakes a subtree built while the lifecycle was held.
    void wake(engine::GameObject* root) {
        world.releaseLifecycle();
        world.activateTree(root);
    }
};

}  // namespace l10ntest
