// The help tours, the lesson's spotlight and the hints, on the shipped
// garden and kitchen scenes.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../game_scene_fixture.h"
#include "engine/core/json.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "shell/localization/localized_text.h"
#include "shell/scene_switcher.h"
#include "tutorial/door_handle_hint.h"
#include "tutorial/finger_show.h"
#include "tutorial/lesson_script.h"
#include "tutorial/mask_new_logic.h"
#include "tutorial/tuter_button.h"

namespace {

using namespace tavelle;

bool inside(const engine::UiRect& r, glm::vec2 p) { return r.contains(p); }

TEST(Spotlight, TheShadeCoversEverythingButTheHole) {
    const glm::vec2 c{120.f, -300.f}, s{400.f, 200.f};
    const MaskNewLogic::Pieces p = MaskNewLogic::Around(c, s);
    auto catchers = [&](glm::vec2 q) {
        int n = inside(p.top, q) + inside(p.bottom, q) + inside(p.left, q) + inside(p.right, q);
        for (const auto& k : p.corners) n += inside(k, q);
        return n;
    };
    // point, how many pieces that take touches lie under it
    const std::vector<std::pair<glm::vec2, int>> cases{
        {c, 0},                         // the hole's middle
        {c + glm::vec2(150, 0), 0},     // inside the ellipse, near its side
        {{-2000, 3000}, 1},             // far above and left
        {{5000, -300}, 1},              // right of the hole
        {{120, -5000}, 1},              // below it
        {c + glm::vec2(-199, 99), 1},   // the ring's top-left corner: shaded, so it catches
        {c + glm::vec2(199, -99), 1}};  // and the bottom-right one
    for (const auto& [q, n] : cases) EXPECT_EQ(catchers(q), n) << q.x << "," << q.y;
    // A parked hole (far below every screen) leaves the whole screen shaded.
    const MaskNewLogic::Pieces closed = MaskNewLogic::Around({0.f, -20000.f}, {0.f, 0.f});
    for (glm::vec2 q : {glm::vec2(0, 0), glm::vec2(-600, 1200), glm::vec2(600, -1200)})
        EXPECT_TRUE(inside(closed.top, q)) << q.x << "," << q.y;
}

TEST(Hints, FingerAndHandleFollowTheirTimings) {
    FingerShow breathe;
    EXPECT_FLOAT_EQ(breathe.PoseAt(0).color.a, 0.6f);
    EXPECT_FLOAT_EQ(breathe.PoseAt(1 / 0.75).color.a, 0.2f);
    EXPECT_FLOAT_EQ(breathe.PoseAt(2 / 0.75).color.a, 0.6f);
    EXPECT_FLOAT_EQ(breathe.PoseAt(0.5 / 0.75).color.a, 0.6f - 0.4f * 0.25f);  // squared progress
    FingerShow drag;
    drag.itsSelector = true;
    // time, share of the way, scale
    const std::vector<std::tuple<double, float, float>> cases{{0.0, 0.f, 0.8f},
                                                              {0.8, 0.f, 0.8f},
                                                              {1 / 1.2 + 0.1, 0.f, 0.5f},
                                                              {1 / 1.2 + 0.1 + 1 / 0.6 - 1e-6, 1.f, 0.8f},
                                                              {1 / 1.2 + 0.1 + 1 / 1.2, 0.25f, 0.575f}};
    for (const auto& [t, along, scale] : cases) {
        const FingerShow::Pose p = drag.PoseAt(t);
        EXPECT_NEAR(p.along, along, 1e-4) << t;
        EXPECT_NEAR(p.scale, scale, 1e-4) << t;
    }
    DoorHandleHint h;  // 15 degrees, twice, at 360 degrees a second
    EXPECT_NEAR(h.Length(), 2 * 2 * 15.0 / 360.0, 1e-9);
    EXPECT_NEAR(h.AngleAt(15.0 / 360.0), 15.f, 1e-3);
    EXPECT_NEAR(h.AngleAt(2 * 15.0 / 360.0 + 7.5 / 360.0), 7.5f, 1e-3);
    EXPECT_FLOAT_EQ(h.AngleAt(h.Length() + 0.01), 0.f);
    h.rotationSpeed = 0.f;  // a broken speed never turns it
    EXPECT_FLOAT_EQ(h.AngleAt(0.05), 0.f);
}

// Both tours' data, as shipped: every set has one entry per step in each
// list, and every step has its text.
TEST(Tours, EverySetHasEveryStepAndItsText) {
    std::set<std::string> keys;
    std::ifstream in(TAVELLE_SOURCE_DIR "/data/Localization/en_US/tutorial_tours.json");
    const auto texts = nlohmann::json::parse(in);
    for (const auto& it : texts["items"]) keys.insert(it["k"].get<std::string>());
    for (const char* scene : {"Garden", "Kitchen"}) {
        std::ifstream f(std::string(TAVELLE_SOURCE_DIR "/data/Scenes/") + scene + ".json");
        const auto j = nlohmann::json::parse(f);
        const nlohmann::json* tb = nullptr;
        for (const auto& root : j["roots"])
            if (root["name"] == "Lesson")
                for (const auto& ch : root["children"])
                    if (ch["name"] == "Help")
                        for (const auto& c : ch["components"])
                            if (c["type"] == "TuterButton") tb = &c;
        ASSERT_NE(tb, nullptr) << scene;
        const std::string local = (*tb)["local"];
        const size_t n = (*tb)["xFl04"].size();
        EXPECT_GE(n, 3u) << scene;
        for (const char* set : {"03", "04", "05", "06", "07", "08", "09", "1"})
            for (const char* list : {"xFl", "mask", "maskSkale", "TextPos"})
                EXPECT_EQ((*tb)[std::string(list) + set].size(), n) << scene << " " << list << set;
        for (size_t i = 1; i <= n; ++i) EXPECT_TRUE(keys.count(local + std::to_string(i))) << local << i;
    }
}

struct Tour : gametest::GameScene {
    engine::GameObject* shellButton = nullptr;
    Tour(const char* scene) : GameScene("tutorial-tours", scene) {}
    TuterButton& help() { return *at("Lesson/Help")->getComponent<TuterButton>(); }
    void pressHelp() { at("Lesson/Help")->getComponent<engine::Button>()->press(); }
    void pressNext() { at("Lesson/Tour/Next")->getComponent<engine::Button>()->press(); }
    std::string text() { return at("Lesson/Tour/Note/Text")->getComponent<LocalizedText>()->key; }
    int enabledColliders() {
        std::vector<engine::Collider2D*> all = e->world().findComponents<engine::Collider2D>();
        int n = 0;
        for (auto* c : all) n += c->enabled() && c->gameObject()->activeInHierarchy();
        return n;
    }
    // A stand-in for the shell's back button, kept across scene loads.
    void withShellButton() {
        shellButton = e->world().createObject("ShellBack");
        e->world().dontDestroyOnLoad(shellButton);
        SceneSwitcher::UiButtonsStatic = {{}, {}, engine::Ref<engine::GameObject>(shellButton)};
    }
};

struct GardenTour : Tour {
    GardenTour() : Tour("Garden") {}
};

TEST_F(GardenTour, StepsShowTheirTextsAndTheEndGivesTheGardenBack) {
    open();
    ASSERT_TRUE(shown("Lesson/Help"));
    const int colliders = enabledColliders();
    ASSERT_GT(colliders, 0);
    pressHelp();
    ASSERT_TRUE(help().touring());
    EXPECT_TRUE(shown("Lesson/Tour/Shade"));
    EXPECT_EQ(enabledColliders(), 0);  // nothing under the light reacts during a tour
    const int steps = help().steps();
    ASSERT_EQ(steps, 5);
    for (int i = 1; i <= steps; ++i) {
        EXPECT_EQ(text(), "GardenTour" + std::to_string(i));
        seconds(1.1);
        // The spotlight has reached its step: a box on the canvas of about
        // the step's size, not parked.
        auto* hole = at("Lesson/Tour/Mask")->getComponent<engine::RectTransform>();
        EXPECT_GT(hole->sizeDelta.x, 100.f) << i;
        EXPECT_GT(hole->anchoredPosition.y, -3000.f) << i;
        if (i < steps) pressNext();
    }
    pressNext();
    EXPECT_FALSE(help().touring());
    EXPECT_FALSE(shown("Lesson/Tour"));
    EXPECT_EQ(enabledColliders(), colliders);
    seconds(1.1);
    EXPECT_FLOAT_EQ(at("Lesson/Help")->transform().localScale().x, 1.f);
    // The next tour starts from its first step.
    pressHelp();
    EXPECT_EQ(text(), "GardenTour1");
}

TEST_F(GardenTour, ATourLeftMidwayStartsRightWhenEnteredAgain) {
    withShellButton();
    open();
    pressHelp();
    pressNext();
    seconds(1.1);
    EXPECT_FLOAT_EQ(shellButton->transform().localScale().x, 0.f);  // hidden during the tour
    // The player leaves mid-tour (the back key) and comes back.
    ASSERT_TRUE(e->scenes().loadSceneNow("Kitchen"));
    e.frame(2);
    EXPECT_FLOAT_EQ(shellButton->transform().localScale().x, 1.f);
    open();
    EXPECT_FALSE(help().touring());
    EXPECT_FALSE(shown("Lesson/Tour"));
    EXPECT_GT(enabledColliders(), 0);
    pressHelp();
    EXPECT_EQ(text(), "GardenTour1");
}

TEST_F(GardenTour, AtStageFiveTheHelpButtonLeadsThroughTheTourIntoTheBedsLesson) {
    prefs.setInt("TutorStart", 5);
    open();
    EXPECT_FALSE(shown("Lesson/Help"));  // until Duzadez asks for it
    auto& next = *at("Lesson/Tutorial/PanelSpeech/Next")->getComponent<engine::Button>();
    for (int i = 0; i < 2; ++i) {
        seconds(1.25);
        next.press();
    }
    ASSERT_TRUE(shown("Lesson/Help"));
    pressHelp();
    EXPECT_EQ(prefs.getInt("TutorStart"), 6);
    auto* beds = at("Lessons/Beds")->getComponent<LessonScript>();
    for (int i = 0; i < help().steps(); ++i) {
        EXPECT_FALSE(beds->running());
        pressNext();
    }
    EXPECT_TRUE(beds->running());
    EXPECT_FALSE(shown("Lesson/Help"));
    EXPECT_EQ(at("Garden")->transform().localPosition().x, help().xFl.front());
}

struct KitchenSpot : Tour {
    KitchenSpot() : Tour("Kitchen") {}
    // Shows the grinder in the light at the part's step, as a lesson step does.
    MaskNewLogic& spotGrinder() {
        prefs.setInt("TutorStart", 8);
        auto* part = at("Lessons/Grinder")->getComponent<LessonScript>();
        part->spots = {engine::Ref<engine::GameObject>(at("Kitchen/CoffeeGrinderGlow"))};
        part->Begin();
        seconds(0.7);
        return *at("Lesson/Tutorial/Spotlight")->getComponent<MaskNewLogic>();
    }
    void tapWorld(glm::vec3 world) {
        auto* input = e->system<engine::InputSystem>();
        const glm::vec2 p = input->worldToScreen(world);
        input->pointerDown(p);
        input->pointerUp(p);
        e.frame(2);
    }
};

TEST_F(KitchenSpot, ATapOutsideTheLightChangesNothingAndTheHintPointsAgain) {
    open();
    MaskNewLogic& light = spotGrinder();
    ASSERT_TRUE(shown("Lesson/Tutorial/Spotlight"));
    EXPECT_TRUE(shown("Lesson/Tutorial/Spotlight/Finger"));
    // The cauldron and the drying rack are in the shade.
    for (glm::vec3 w : {glm::vec3(-2.05f, -7.25f, 0.f), glm::vec3(0.2f, 0.8f, 0.f)}) {
        const int before = light.refusals();
        tapWorld(w);
        EXPECT_EQ(light.refusals(), before + 1);
        EXPECT_NE(SceneSwitcher::curentSceneName, "CoffeeGrinder");
        EXPECT_TRUE(shown("Lesson/Tutorial/Spotlight/Finger"));
    }
    EXPECT_EQ(prefs.getInt("TutorStart"), 8);
}

TEST_F(KitchenSpot, ATapInsideTheLightReachesTheObject) {
    open();
    MaskNewLogic& light = spotGrinder();
    tapWorld({-2.1f, -3.4f, 0.f});
    EXPECT_EQ(light.refusals(), 0);
    EXPECT_EQ(SceneSwitcher::curentSceneName, "CoffeeGrinder");
}

}  // namespace
