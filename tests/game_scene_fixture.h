#pragma once
// A shipped game scene under test: an engine on the game's data folder, the
// game attached to it with every class-wide field reset before and after,
// and the lessons finished. Fixtures derive from it, name their scene and
// add what the scene needs.
#include <gtest/gtest.h>

#include <string>

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/app/install_systems.h"
#include "engine/core_fixture.h"  // tests/engine/core_fixture.h
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace gametest {

struct GameScene : ::testing::Test {
    enginetest::CoreEngine e;
    engine::PrefStore& prefs;
    std::string scene;

    // `withSystems` installs the default systems (input, physics, tweens,
    // animation, audio, render) the way the game does.
    GameScene(const std::string& tag, std::string sceneName, bool withSystems = true)
        : e{tag, TAVELLE_SOURCE_DIR "/data"}, prefs(e->prefs()), scene(std::move(sceneName)) {
        tavelle::Game::attach(*e);
        tavelle::ResetAllClassFields();
        if (withSystems) engine::installDefaultSystems(*e);
        prefs.setInt("TuterCheck", 2);
        prefs.setInt("TutorStart", 18);
    }
    ~GameScene() override { tavelle::ResetAllClassFields(); }

    void open() {
        ASSERT_TRUE(e->scenes().loadSceneNow(scene));
        e.frame(2);
    }
    void seconds(double s) { e.frame(static_cast<int>(s * 60 + 0.5)); }
    engine::GameObject* at(const std::string& path) {
        engine::GameObject* o = e->world().find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    bool shown(const std::string& path) {
        engine::GameObject* o = at(path);
        return o && o->activeInHierarchy();
    }
};

}  // namespace gametest
