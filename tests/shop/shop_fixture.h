#pragma once
// The shipped game with its shell, standing in the shop: the real orders
// file, texts and scene. A test gives the step the visitors it needs and
// opens the shop again to place them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/core_fixture.h"
#include "app/game_entry.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/pool_objects.h"
#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "shell/localization/localized_text.h"
#include "story/load_story.h"
#include "story/player_profile.h"
#include "story/shop/speech_panel.h"

namespace shoptest {

struct Shop : ::testing::Test {
    enginetest::CoreEngine e;
    engine::PrefStore& prefs;

    explicit Shop(const std::string& tag = "shop") : e{tag, TAVELLE_SOURCE_DIR "/data"}, prefs(e->prefs()) {
        tavelle::ResetAllClassFields();
        prefs.setInt("TuterCheck", 2);
        prefs.setInt("TutorStart", 18);
        tavelle::bootGame(*e);
        e.frame(60);
    }
    ~Shop() override { tavelle::ResetAllClassFields(); }

    // Visitors of story step `step`: name, conversation, potion for each.
    void visitors(int step, const std::vector<std::vector<std::string>>& who) {
        std::vector<std::string> list{std::to_string(who.size())};
        for (auto& v : who) list.insert(list.end(), {v[0], v[1], v[2], "0", "0"});
        tavelle::LoadStory::transformCharacters[step] = list;
        prefs.setInt("PlayerProfileKey", step);
    }
    void open() {
        ASSERT_TRUE(e->scenes().loadSceneNow("Shop"));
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
    // A finger's tap at the object's centre, through the real input path.
    void tap(const std::string& path) {
        auto* input = e->system<engine::InputSystem>();
        engine::GameObject* o = at(path);
        auto p = o ? input->screenPointOf(*o) : std::nullopt;
        ASSERT_TRUE(p.has_value()) << path;
        input->pointerDown(*p);
        e.frame(1);
        input->pointerUp(*p);
        e.frame(1);
    }
    tavelle::SpeechPanel& panel() { return *tavelle::PoolObjects::speechPanel; }
    SaveDate::PlayerProfile stored() { return tavelle::S::Load<SaveDate::PlayerProfile>("PlayerProfile"); }
    std::string text(const std::string& key) { return tavelle::PoolObjects::localizedText().Text(key); }
};

}  // namespace shoptest
