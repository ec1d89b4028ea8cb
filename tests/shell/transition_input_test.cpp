// Touches during a scene change, through the real input path on the shipped
// shell and home panorama: from the start of the closing until the next
// scene is loaded the cover takes every touch, so nothing of the scene being
// left (doors, the bed) reacts; during the opening the new scene is live.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "app/game_entry.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "shell/load_scene_ui.h"
#include "shell/scene_switcher.h"

namespace {

using tavelle::LoadSceneUI;
using Phase = tavelle::LoadSceneUI::Phase;

struct Transition : ::testing::Test {
    enginetest::CoreEngine e{"transition", TAVELLE_SOURCE_DIR "/data"};
    engine::InputSystem* input = nullptr;
    LoadSceneUI* loader = nullptr;

    Transition() {
        tavelle::ResetAllClassFields();
        e->prefs().setInt("TuterCheck", 2);
        e->prefs().setInt("TutorStart", 18);
        tavelle::bootGame(*e);
        e.frame(60);
        input = e->system<engine::InputSystem>();
        loader = tavelle::PoolObjects::loadSceneUI.get();
    }
    ~Transition() override { tavelle::ResetAllClassFields(); }

    glm::vec2 pointOf(const std::string& path) {
        engine::GameObject* o = e->world().find(path);
        EXPECT_NE(o, nullptr) << path;
        auto p = o ? input->screenPointOf(*o) : std::nullopt;
        EXPECT_TRUE(p.has_value()) << path;
        return p.value_or(glm::vec2(0.f));
    }
    // A whole tap in one frame: press and release arrive together.
    void tap(glm::vec2 p) {
        input->pointerDown(p);
        input->pointerUp(p);
        e.frame(1);
    }
    bool runUntil(Phase phase, int limit = 600) {
        for (int i = 0; i < limit && loader->phase() != phase; ++i) e.frame(1);
        return loader->phase() == phase;
    }
};

TEST_F(Transition, TheCoverTakesTouchesUntilTheNextSceneIsLoaded) {
    ASSERT_EQ(e->scenes().currentScene(), "MainPerspective");
    ASSERT_NE(loader, nullptr);
    ASSERT_EQ(loader->phase(), Phase::Idle);
    const glm::vec2 shop = pointOf("Panorama/House/Shop");
    const glm::vec2 kitchen = pointOf("Panorama/House/Kitchen");
    const glm::vec2 bed{390.f, 530.f};
    const glm::vec2 gear = pointOf("ShellCanvas/TopBar/Gear");

    // One transition per case: the loading lasts a frame or two.
    for (Phase phase : {Phase::Closing, Phase::Loading}) {
        for (glm::vec2 p : {kitchen, bed, gear}) {
            SCOPED_TRACE("phase " + std::to_string(static_cast<int>(phase)) + " at " + std::to_string(p.x) +
                         "," + std::to_string(p.y));
            ASSERT_EQ(e->scenes().currentScene(), "MainPerspective");
            tap(shop);
            ASSERT_EQ(tavelle::SceneSwitcher::curentSceneName, "Shop");
            ASSERT_TRUE(runUntil(phase));
            tap(p);
            EXPECT_EQ(tavelle::SceneSwitcher::curentSceneName, "Shop") << "a door of the old scene opened";
            EXPECT_EQ(tavelle::SceneSwitcher::nameLastScene, std::vector<std::string>{"MainPerspective"});
            EXPECT_FALSE(e->prefs().hasKey("DreamCTimer")) << "the bed started the night";
            EXPECT_FALSE(e->world().find("ShellCanvas/SettingsScreen")->activeSelf())
                << "the settings opened";
            ASSERT_TRUE(runUntil(Phase::Idle));
            ASSERT_EQ(e->scenes().currentScene(), "Shop");
            tap(pointOf("ShellCanvas/Back"));
            ASSERT_TRUE(runUntil(Phase::Idle));
        }
    }

    // The new scene takes touches while the iris opens: the back button
    // starts the way home at once.
    tap(shop);
    ASSERT_TRUE(runUntil(Phase::Opening));
    EXPECT_EQ(e->scenes().currentScene(), "Shop");
    e.frame(2);
    tap(pointOf("ShellCanvas/Back"));
    EXPECT_EQ(loader->phase(), Phase::Closing);
    ASSERT_TRUE(runUntil(Phase::Idle));
    EXPECT_EQ(e->scenes().currentScene(), "MainPerspective");
    EXPECT_TRUE(tavelle::SceneSwitcher::nameLastScene.empty());
    // Open again: the doors of the home panorama answer.
    tap(kitchen);
    EXPECT_EQ(tavelle::SceneSwitcher::curentSceneName, "Kitchen");
}

}  // namespace
