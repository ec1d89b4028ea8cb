// The coffee grinder on the shipped scene: the crank follows the finger
// about the origin and refuses before a commit, the pin resting in a sector
// at the start counts one silent shrink, the beans run out on the 35th
// entry, each sector asks for the drawer once, and the drawer credits the
// grind once and then leaves everything still.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "engine/app/install_systems.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "stations/ingrid_in_mini_games.h"
#include "stations/open_corb_in_coffee_grinder.h"
#include "stations/rotation_grinder.h"
#include "stations/station_sound.h"
#include "stations/tringle_number_grinder.h"

namespace {

using namespace tavelle;
using engine::GameObject;

struct Grinder : ::testing::Test {
    enginetest::CoreEngine e{"grinder", TAVELLE_SOURCE_DIR "/data"};
    engine::PrefStore& prefs = e->prefs();

    Grinder() {
        Game::attach(*e);
        ResetAllClassFields();
        engine::installDefaultSystems(*e);
        prefs.setInt("TuterCheck", 2);
        prefs.setInt("TutorStart", 18);
    }
    ~Grinder() override { ResetAllClassFields(); }

    void open() {
        ASSERT_TRUE(e->scenes().loadSceneNow("CoffeeGrinder"));
        e.frame(3);
    }
    void seconds(double s) { e.frame(static_cast<int>(s * 60 + 0.5)); }
    GameObject* at(const std::string& path) {
        GameObject* o = e->world().find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    RotationGrinder& crank() { return *at("Grinder/Crank/Handle")->getComponent<RotationGrinder>(); }
    TringleNumberGrinder& sector(int n) {
        return *at("Grinder/Sectors/" + std::to_string(n))->getComponent<TringleNumberGrinder>();
    }
    OpenCorbInCoffeeGrinder& drawer() {
        return *at("Grinder/DrawerSlot/Drawer")->getComponent<OpenCorbInCoffeeGrinder>();
    }
    float beanScale() { return at("Grinder/Beans/Bean0")->transform().localScale().x; }
    void commit(const std::string& name) {
        at("Grinder/Record")->getComponent<IngridInMiniGames>()->SetParam(name, name);
    }
    // Entries alternating between two sectors, as a turning crank makes them.
    void enter(int times) {
        for (int i = 0; i < times; ++i) sector(2 + i % 2).Enter();
    }
};

TEST_F(Grinder, ThePinRestingInASectorAtTheStartShrinksTheBeansSilently) {
    open();
    EXPECT_EQ(RotationGrinder::number, 1);
    EXPECT_NEAR(beanScale(), 0.97f, 1e-5);
    EXPECT_FALSE(sector(1).firR);
    EXPECT_FALSE(StationSoundPlaying("grinder"));
    EXPECT_TRUE(at("Grinder/Frames/Frame1")->activeSelf());
    // Its next entry is heard; a first entry elsewhere is silent again.
    sector(3).Enter();
    EXPECT_FALSE(StationSoundPlaying("grinder"));
    EXPECT_TRUE(at("Grinder/Frames/Frame3")->activeSelf());
    EXPECT_FALSE(at("Grinder/Frames/Frame1")->activeSelf());
    EXPECT_FALSE(sector(3).firR);
}

TEST_F(Grinder, TheCrankFollowsTheFingerAboutTheOriginOnceSomethingIsLoaded) {
    open();
    RotationGrinder& c = crank();
    const glm::vec3 knob = at("Grinder/Crank/Handle")->transform().position();
    EXPECT_NEAR(knob.x, 0.f, 1e-4);
    EXPECT_NEAR(knob.y, 2.7f, 1e-4);
    // Before a commit the crank does not move.
    c.Grip(knob);
    c.Turn(knob + glm::vec3(-2.7f, -2.7f, 0.f));
    c.Let();
    EXPECT_NEAR(at("Grinder/Crank")->transform().localEulerAngles().z, 90.f, 1e-4);

    commit("turmeric");
    const std::tuple<glm::vec2, float> cases[] = {
        {{-2.7f, -2.7f}, 180.f}, {{2.7f, -2.7f}, 0.f}, {{0.f, -5.4f}, -90.f}, {{5.f, -0.7f}, 21.801409f}};
    for (const auto& [move, angle] : cases) {
        c.Grip(knob);
        c.Turn(knob + glm::vec3(move, 0.f));
        c.Let();
        EXPECT_NEAR(at("Grinder/Crank")->transform().localEulerAngles().z, angle, 1e-3)
            << move.x << "," << move.y;
        at("Grinder/Crank")->transform().setLocalEulerAngles({0, 0, 90});
    }
    c.RotateWithSlider(0.25f);
    EXPECT_NEAR(c.currentAngle, 21.801409f + 90.f, 1e-3);
}

TEST_F(Grinder, TheBeansRunOutOnTheThirtyFifthEntryAndEachSectorReportsOnce) {
    open();  // the resting pin is entry 1
    commit("turmeric");
    enter(32);
    EXPECT_NEAR(beanScale(), 1.f - 33 * 0.03f, 1e-4);
    sector(2).Enter();  // entry 34: the scale goes below zero, nothing reported yet
    EXPECT_LT(beanScale(), 0.f);
    EXPECT_FALSE(OpenCorbInCoffeeGrinder::canOpen);
    const float spent = beanScale();
    sector(3).Enter();  // entry 35
    EXPECT_TRUE(OpenCorbInCoffeeGrinder::canOpen);
    EXPECT_TRUE(OpenCorbInCoffeeGrinder::preOp);
    EXPECT_FLOAT_EQ(beanScale(), spent) << "used-up beans shrink no further";
    EXPECT_FALSE(sector(3).first);

    // The same sector never reports again; another one does, once.
    OpenCorbInCoffeeGrinder::canOpen = OpenCorbInCoffeeGrinder::preOp = false;
    sector(3).Enter();
    EXPECT_FALSE(OpenCorbInCoffeeGrinder::preOp);
    sector(2).Enter();
    EXPECT_TRUE(OpenCorbInCoffeeGrinder::preOp);
    OpenCorbInCoffeeGrinder::preOp = false;
    sector(2).Enter();
    EXPECT_FALSE(OpenCorbInCoffeeGrinder::preOp);
}

TEST_F(Grinder, TheDrawerPeeksThenCreditsTheGrindOnceAndEverythingStops) {
    open();
    commit("turmeric");
    GameObject* box = at("Grinder/DrawerSlot/Drawer");
    drawer().Pull();  // too early: nothing moves
    seconds(1.1);
    EXPECT_NEAR(box->transform().localPosition().y, 0.f, 1e-5);

    enter(34);
    seconds(1.1);
    EXPECT_NEAR(box->transform().localPosition().y, OpenCorbInCoffeeGrinder::kPeekY, 1e-4);
    drawer().Pull();
    seconds(1.1);
    EXPECT_NEAR(box->transform().localPosition().y, OpenCorbInCoffeeGrinder::kOutY, 1e-4);
    EXPECT_EQ(prefs.getInt("turmericCoffeeGrinder"), 1);
    for (const char* path : {"Grinder/Crank/Handle", "Grinder/Crank/Ins", "Grinder/Sectors/1",
                             "Grinder/Sectors/8", "Grinder/DrawerSlot/Drawer"})
        EXPECT_FALSE(at(path)->getComponent<engine::Collider2D>()->enabled()) << path;

    // A later peek request and another tap credit nothing more.
    OpenCorbInCoffeeGrinder::canOpen = OpenCorbInCoffeeGrinder::preOp = true;
    seconds(0.1);
    drawer().Pull();
    seconds(1.1);
    EXPECT_EQ(prefs.getInt("turmericCoffeeGrinder"), 1);
    EXPECT_NEAR(box->transform().localPosition().y, OpenCorbInCoffeeGrinder::kOutY, 1e-4);
}

TEST_F(Grinder, TheSliderUnderTheMillTurnsTheCrankUntilTheDrawerIsOut) {
    open();
    commit("turmeric");
    auto* slider = at("GrinderCanvas/Slider")->getComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    const float start = crank().currentAngle;
    slider->setValue(0.025f);  // each change turns the crank by value x 360
    slider->setValue(0.05f);
    EXPECT_NEAR(crank().currentAngle, start + 9.f + 18.f, 1e-3);
    EXPECT_NEAR(at("Grinder/Crank")->transform().localEulerAngles().z, start + 27.f, 1e-3);

    enter(34);
    seconds(1.1);
    drawer().Pull();
    EXPECT_FALSE(slider->interactable);
}

}  // namespace
