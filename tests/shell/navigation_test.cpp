// Scene navigation: the back stack, the iris transition, tappable regions
// with strict corners and lesson gates, doors during the sleep, panning.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/pool_objects.h"
#include "core/store_conventions.h"
#include "engine/physics/box_collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/camera_follow.h"
#include "shell/ignor_collaider_on_button.h"
#include "shell/load_scene_ui.h"
#include "shell/open_game.h"
#include "shell/open_scene.h"
#include "shell/scene_switcher.h"
#include "shell/volume_value.h"

namespace {

using namespace tavelle;

// The persistent shell that stays loaded while scenes change under it. Back starts inactive,
// because at home there is nothing to go back to. The circle's colour ends in 00, so the cover
// starts fully transparent, and the iris scale of 400 is the open size that the transition test
// expects to find again at the end.
const char* kShell = R"({"roots": [
  {"name": "Shell", "persistent": true, "children": [
    {"name": "Switcher", "components": [{"type": "SceneSwitcher", "scenes": ["MainPerspective"], "sceneBackButton": "Shell/Back"}]},
    {"name": "Back", "active": false, "components": [{"type": "Button"}]},
    {"name": "Loader", "components": [{"type": "LoadSceneUI", "Circle": "Shell/Loader/Circle", "Main": "Shell/Loader/Iris", "sceneSwitcher": "Shell/Switcher"}],
     "children": [{"name": "Circle", "components": [{"type": "Image", "color": "#ffffff00"}]},
                  {"name": "Iris", "scale": 400, "components": [{"type": "Image"}]}]},
    {"name": "Registry", "components": [{"type": "PoolObjects", "_sceneSwitcher": "Shell/Switcher", "_loadSceneUI": "Shell/Loader"}]}
  ]}
]})";

// The panorama: region 0 opens the shop, 1 the coffee grinder, 2 the
// drying rack, 3 the bake house, 4 the bed. Corners: left-top, right-bottom.
const char* kHome = R"({"roots": [
  {"name": "Panorama", "tag": "Collider", "components": [
     {"type": "BoxCollider2D", "size": [100, 100]},
     {"type": "OpenGame", "nameScene": ["Shop", "CoffeeGrinder", "Drying", "Bake", "Bed"],
      "points": ["Panorama/S0", "Panorama/S1", "Panorama/C0", "Panorama/C1", "Panorama/D0", "Panorama/D1",
                 "Panorama/B0", "Panorama/B1", "Panorama/Z0", "Panorama/Z1"]}],
   "children": [
     {"name": "S0", "position": [0, 10]}, {"name": "S1", "position": [10, 0]},
     {"name": "C0", "position": [20, 10]}, {"name": "C1", "position": [30, 0]},
     {"name": "D0", "position": [40, 10]}, {"name": "D1", "position": [50, 0]},
     {"name": "B0", "position": [60, 10]}, {"name": "B1", "position": [70, 0]},
     {"name": "Z0", "position": [80, 10]}, {"name": "Z1", "position": [90, 0]}]},
  {"name": "Shop", "components": [{"type": "BoxCollider2D"}, {"type": "OpenScene"}]}
]})";

// Each test gets its own engine with the scenes written as small files and the lesson progress
// stored before boot() loads anything. Tests may still change preferences or stamps before calling
// boot(), and some rely on that.
struct Nav : ::testing::Test {
    enginetest::CoreEngine e{"nav", ""};
    Nav() {
        Game::attach(*e);
        tavelle::ResetAllClassFields();
        e.write("Scenes/Shell.json", kShell);
        e.write("Scenes/MainPerspective.json", kHome);
        // One bare room per door, for example a root named "ShopRoom", is enough for a load to
        // succeed. Bed gets no file, since its test looks at the SendNewCicle call and not at a
        // scene.
        for (const char* s : {"Shop", "CoffeeGrinder", "Drying", "Bake"})
            e.write(std::string("Scenes/") + s + ".json",
                    std::string(R"({"roots": [{"name": ")") + s + R"(Room"}]})");
        e->prefs().setInt("TuterCheck", 2);
        // Stage 18 is the default at which the shop region opens; the case table below overrides
        // it tap by tap.
        e->prefs().setInt("TutorStart", 18);
    }
    // Static fields such as nameLastScene outlive the fixture, so they are reset here too. The
    // body runs before the member e is destroyed, so the reset happens while the engine still
    // exists.
    ~Nav() override { tavelle::ResetAllClassFields(); }
    // A failed ASSERT returns from boot() only, not from the test that called it.
    void boot() {
        ASSERT_TRUE(e->scenes().loadSceneNow("Shell"));
        e.frame(3);
        ASSERT_EQ(e->scenes().currentScene(), "MainPerspective");
    }
    // Runs frames until the transition has opened again.
    void settle() { e.frame(60 * 5); }
    // Looked up again on each call, because tests leave home and load it anew, and a pointer kept
    // from before the change could not be relied on.
    OpenGame* regions() { return e->world().find("Panorama")->getComponent<OpenGame>(); }
    // Calls the handlers directly, without picking through the collider, so only the region
    // corners decide what is hit. onDrag is sent even when dragBy is 0, so a drag event without
    // movement must still count as a tap.
    void tapAt(float x, float y, float dragBy = 0.f) {
        OpenGame* og = regions();
        engine::PointerEvent ev;
        ev.world = {x, y, 0};
        og->onPointerDown(ev);
        ev.world.x += dragBy;
        og->onDrag(ev);
        og->onPointerUp(ev);
    }
};

TEST_F(Nav, BackStackHomeShopBack) {
    boot();
    auto* back = e->world().find("Shell/Back");
    EXPECT_FALSE(back->activeSelf());
    tapAt(5, 5);
    settle();
    EXPECT_EQ(e->scenes().currentScene(), "Shop");
    // The stack holds the scene that was left, not the one entered; going to "Last" takes the
    // entry off again, which also hides the back button.
    EXPECT_EQ(SceneSwitcher::nameLastScene, std::vector<std::string>{"MainPerspective"});
    EXPECT_TRUE(back->activeSelf());
    PoolObjects::loadSceneUI->SetOn("Last");
    settle();
    EXPECT_EQ(e->scenes().currentScene(), "MainPerspective");
    EXPECT_TRUE(SceneSwitcher::nameLastScene.empty());
    EXPECT_FALSE(back->activeSelf());
    EXPECT_EQ(SceneSwitcher::LastSceen("Last"), "");
}

TEST_F(Nav, RegionsAreStrictDragsOpenNothingAndLessonsGate) {
    boot();
    struct Case {
        int stage;
        float x, y, drag;
        const char* expected;  // scene after the tap
    };
    // A region is hit only strictly between its corners. The shop runs from S0 (0, 10) to S1 (10,
    // 0), so x = 10 or y = 10 misses while (5, 5) hits. The taps at x = 25, 45 and 65 fall inside
    // the coffee grinder, drying rack and bake house.
    const Case cases[] = {
        {18, 10, 5, 0, "MainPerspective"},      // exactly on the right edge of the shop region
        {18, 5, 10, 0, "MainPerspective"},      // exactly on its top edge
        {18, 5, 5, 0.001f, "MainPerspective"},  // any drag turns the tap into a pan
        {9, 25, 5, 0, "MainPerspective"},       // stage 9 takes only the drying rack
        {9, 45, 5, 0, "Drying"},
        {8, 25, 5, 0, "CoffeeGrinder"},
        {3, 25, 5, 0, "MainPerspective"},   // early stages ignore every region
        {18, 65, 5, 0, "MainPerspective"},  // the bake house waits for the delivery lesson
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " at " << c.x << "," << c.y);
        // The stage is written while home is already loaded, so the gate must read it at the tap.
        // The coffee case at stage 8 follows a home loaded at stage 9, which refuses that region.
        e->prefs().setInt("TutorStart", c.stage);
        ASSERT_EQ(e->scenes().currentScene(), "MainPerspective");
        tapAt(c.x, c.y, c.drag);
        settle();
        EXPECT_EQ(e->scenes().currentScene(), c.expected);
        // Return home so that the next case finds the panorama and an empty back stack.
        if (e->scenes().currentScene() != "MainPerspective") {
            PoolObjects::loadSceneUI->SetOn("Last");
            settle();
        }
    }
    e->prefs().setInt("TutorStart", 18);
    // The same tap as the last case, with only this flag added, so the flag alone makes the
    // difference.
    e->prefs().setInt("DuzadezDeliveryTutorial", 1);
    tapAt(65, 5);
    settle();
    EXPECT_EQ(e->scenes().currentScene(), "Bake");
}

TEST_F(Nav, BedStartsTheDayCycleAndShutsTheRegions) {
    boot();
    int nights = 0;
    OpenGame::SendNewCicle = [&] { ++nights; };
    tapAt(85, 5);
    EXPECT_EQ(nights, 1);
    // No frame has run since the tap, so the collider must be switched off within the tap itself.
    EXPECT_FALSE(e->world().find("Panorama")->getComponent<engine::Collider2D>()->enabled());
    // The callback is static and captures the local counter by reference, so it must be cleared
    // before the counter goes out of scope.
    OpenGame::SendNewCicle = nullptr;
}

TEST_F(Nav, DoorIsShutWhileTheSleepRuns) {
    // Written before boot(), so the door already finds a sleep with 30 seconds left when its scene
    // loads.
    TickStamp::write("DreamCTimer", engine::addSeconds(Game::now(), 30));
    boot();
    EXPECT_FALSE(e->world().find("Shop")->getComponent<engine::Collider2D>()->enabled());
}

TEST_F(Nav, TransitionTimingsAndRestartFromTheClosingHalf) {
    boot();
    auto* iris = e->world().find("Shell/Loader/Iris");
    auto* circle = e->world().find("Shell/Loader/Circle")->getComponent<engine::Image>();
    LoadSceneUI* ui = PoolObjects::loadSceneUI.get();
    auto* ring = iris->getComponent<engine::Image>();
    EXPECT_FALSE(ring->enabled()) << "open, the ring is not drawn at all";
    // The switcher is told the target before the loader starts; this record is what the later
    // SetOn("Last") uses to find the way home.
    SceneSwitcher::SetLastScene("Shop");
    ui->SetOn("Shop");
    EXPECT_TRUE(ring->enabled());
    // Part 1 lasts 1/64 s, shorter than a frame: the cover is white at once.
    EXPECT_EQ(circle->color, glm::vec4(1.f));
    // Part 2 lasts 1/8 s: 7 more frames at 60 per second, then the iris is a dot.
    e.frame(6);
    // Frames 6 and 7 bracket the end of the closing: the scale is still above 0.02 after the first
    // and exactly there after the second.
    EXPECT_GT(iris->transform().localScale().x, 0.02f);
    e.frame(1);
    EXPECT_FLOAT_EQ(iris->transform().localScale().x, 0.02f);
    EXPECT_EQ(e->scenes().currentScene(), "MainPerspective") << "the load starts behind the closed iris";
    e.frame(1);
    EXPECT_EQ(e->scenes().currentScene(), "Shop");
    // Opening takes 4 s; a second transition during it starts over.
    e.frame(60);
    // One second into the four, the iris has grown visibly and the cover is partly transparent, so
    // the restart really begins halfway.
    EXPECT_GT(iris->transform().localScale().x, 1.f);
    EXPECT_LT(circle->color.a, 1.f);
    ui->SetOn("Last");
    e.frame(1);
    EXPECT_EQ(circle->color, glm::vec4(1.f)) << "the cover closes again at once";
    // 300 frames are 5 s. Closing takes 1/64 + 1/8 s, about 0.14 s, and opening 4 s, which leaves
    // some 0.86 s for the load.
    settle();
    EXPECT_EQ(e->scenes().currentScene(), "MainPerspective");
    EXPECT_FLOAT_EQ(iris->transform().localScale().x, 400.f);
    EXPECT_EQ(circle->color.a, 0.f);
    EXPECT_FALSE(ui->Running());
    EXPECT_FALSE(ring->enabled());
}

// No file exists for this name, so the load fails behind the closed iris. The transition must
// still run to its end, or the player would be left looking at the cover.
TEST_F(Nav, UnknownSceneOpensTheIrisOnTheCurrentScene) {
    boot();
    SceneSwitcher::SetLastScene("Nowhere");
    PoolObjects::loadSceneUI->SetOn("Nowhere");
    settle();
    EXPECT_EQ(e->scenes().currentScene(), "MainPerspective");
    EXPECT_FALSE(PoolObjects::loadSceneUI->Running());
}

}  // namespace
