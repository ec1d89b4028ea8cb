// The greenhouse on its shipped scene: sowing for 10 coins, a bed that
// ripened while the game was closed (or whose stamp the clock overtook
// backwards), one tally per pull-out whichever way it is put away, the
// tally's title case, and a bed for sale that keeps its purchase control.
#include <gtest/gtest.h>

#include "../game_scene_fixture.h"
#include "core/game.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "garden/garden_beds.h"
#include "garden/greenhouse/card_in_selector_vegetable.h"
#include "garden/greenhouse/etap_drop.h"
#include "garden/greenhouse/info_about_all_vegetables.h"
#include "garden/greenhouse/load_info_about_bed_greenhouse.h"
#include "garden/greenhouse/plent_plus_vegetables.h"

namespace {

using namespace tavelle;
using engine::GameObject;
namespace g = tavelle::garden;
using Bed = LoadInfoAboutBedGreenhouse;

struct Greenhouse : gametest::GameScene {
    Greenhouse() : GameScene("greenhouse", "Greenhouse") { prefs.setInt("Veg1", 1); }
    static std::string bed(const std::string& key) { return "Greenhouse/Beds/" + key; }
    // A finger's tap on a world object, through hit testing.
    void tapWorld(GameObject* o) {
        ASSERT_NE(o, nullptr);
        auto* input = e->system<engine::InputSystem>();
        auto* c = o->getComponent<engine::Collider2D>();
        const glm::vec2 p = input->worldToScreen(
            glm::vec3(c ? c->worldCenter() : glm::vec2(o->transform().position()), 0));
        input->pointerDown(p);
        input->pointerUp(p);
        e.frame(2);
    }
    bool tappable(const std::string& path) {
        GameObject* o = at(path);
        auto* c = o ? o->getComponent<engine::Collider2D>() : nullptr;
        return o && o->activeInHierarchy() && c && c->enabled();
    }
    void growing(const std::string& key, const std::string& veg, engine::Ticks ripe) {
        prefs.setInt(key + "Phase", Bed::kGrowing);
        prefs.setString(key + "Vegetable", veg);
        g::WriteStamp(key + "Watering", ripe);
    }
};

TEST_F(Greenhouse, SowingTakesTenCoinsAndIsRefusedWithNine) {
    const std::pair<int, bool> cases[] = {{10, true}, {9, false}};
    for (const auto& [coins, sown] : cases) {
        SCOPED_TRACE(coins);
        ResetAllClassFields();
        prefs.setInt("PlayerMoneyCoins", coins);
        prefs.setInt("Veg1Phase", 0);
        open();
        tapWorld(at(bed("Veg1") + "/Plus"));
        seconds(1);
        auto* selector = at("GreenhouseCanvas/Selector")->getComponent<PlentPlusVegetables>();
        ASSERT_TRUE(selector->IsOpen());
        EXPECT_TRUE(shown("GreenhouseCanvas/Blure")) << "the shade takes the touches around the panel";
        at("GreenhouseCanvas/Selector/Panel/Cards/pumpkin")->getComponent<CardInSelectorVegetable>()->Buy();
        seconds(1);
        EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), sown ? 0 : 9);
        EXPECT_EQ(prefs.getInt("Veg1Phase"), sown ? Bed::kSown : Bed::kEmpty);
        EXPECT_EQ(selector->IsOpen(), !sown) << "a refused card leaves the selector open";
        EXPECT_EQ(shown(bed("Veg1") + "/Seed"), sown);
        EXPECT_EQ(tappable(bed("Veg1") + "/Bucket"), sown);
    }
}

TEST_F(Greenhouse, AGrowingBedRipensOnEntryOrWithinItsTenSeconds) {
    struct Case {
        const char* what;
        double ripeIn;     // seconds from now stored as the ripe moment
        double ripeAfter;  // seconds the scene runs before the vegetable is ripe
    };
    // Watered 10 s ago; watered just now; a stamp an hour ahead after the
    // clock went back, which waits no more than the 10 s of a watering.
    const Case cases[] = {
        {"watered 10 s ago", 0, 0}, {"just watered", 10, 10}, {"clock moved back", 3600, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAllClassFields();
        growing("Veg1", "carrot", g::FromNow(c.ripeIn));
        open();
        if (c.ripeAfter > 0) {
            seconds(c.ripeAfter - 0.5);
            EXPECT_EQ(prefs.getInt("Veg1Phase"), Bed::kGrowing);
            EXPECT_TRUE(shown(bed("Veg1") + "/Grown/carrot"));
            seconds(1);
        }
        EXPECT_EQ(prefs.getInt("Veg1Phase"), Bed::kRipe);
        EXPECT_TRUE(tappable(bed("Veg1") + "/Grown/carrot"));
        EXPECT_FLOAT_EQ(at(bed("Veg1") + "/Grown/carrot")->transform().localScale().x, 0.85f);
        EXPECT_FALSE(shown(bed("Veg1") + "/Pour"));
    }
}

TEST_F(Greenhouse, APullOutCountsAtOnceAndIsTalliedOnce) {
    // Put away by the timer alone, by the pulled vegetable's own trigger
    // before the timer, and by a scene opened while it was pulled out.
    enum class Way { Timer, Trigger, Reopened };
    for (Way way : {Way::Timer, Way::Trigger, Way::Reopened}) {
        SCOPED_TRACE(static_cast<int>(way));
        ResetAllClassFields();
        prefs.setInt("pumpkin", 0);
        prefs.setInt("VegPumpkinEmpty", 0);
        prefs.setInt("Veg1Phase", Bed::kRipe);
        prefs.setString("Veg1Vegetable", "pumpkin");
        open();
        tapWorld(at(bed("Veg1") + "/Grown/pumpkin"));
        EXPECT_EQ(prefs.getInt("pumpkin"), 1);
        EXPECT_EQ(prefs.getInt("VegPumpkinEmpty"), 0);
        EXPECT_EQ(prefs.getInt("Veg1Phase"), Bed::kPulled);
        tapWorld(at(bed("Veg1") + "/Grown/pumpkin"));  // a second tap pulls nothing more
        if (way == Way::Trigger) {
            seconds(0.3);
            at(bed("Veg1") + "/Pulled/pumpkinHop/pumpkin")->getComponent<Etap3Drop>()->Get();
            EXPECT_EQ(prefs.getInt("VegPumpkinEmpty"), 1);
        }
        if (way == Way::Reopened) open();
        seconds(1.2);
        EXPECT_EQ(prefs.getInt("pumpkin"), 1);
        EXPECT_EQ(prefs.getInt("VegPumpkinEmpty"), 1);
        EXPECT_EQ(prefs.getInt("Veg1Phase"), Bed::kEmpty);
        EXPECT_TRUE(tappable(bed("Veg1") + "/Plus")) << "the bed is empty again";
        EXPECT_FALSE(shown(bed("Veg1") + "/Pulled/pumpkinHop/pumpkin"));
    }
}

TEST(GreenhouseTally, TheMiddleIsTitleCased) {
    const std::pair<const char*, const char*> cases[] = {
        {"pumpkin", "VegPumpkinEmpty"}, {"brusselsSprouts", "VegBrusselssproutsEmpty"}, {"", "VegEmpty"}};
    for (const auto& [veg, key] : cases) EXPECT_EQ(Bed::TallyKey(veg), key);
}

TEST_F(Greenhouse, ABedForSaleKeepsItsPurchaseControl) {
    prefs.setInt("Veg2Phase", 0);
    prefs.setInt("Veg1Phase", 0);
    open();
    EXPECT_TRUE(tappable(bed("Veg2") + "/Buy"));
    EXPECT_TRUE(at(bed("Veg2") + "/Buy")->getComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_FALSE(shown(bed("Veg2") + "/Ground"));
    EXPECT_FALSE(shown(bed("Veg2") + "/Plus"));
    // The owned bed's control is out of the way and takes no tap.
    EXPECT_FALSE(tappable(bed("Veg1") + "/Buy"));
    EXPECT_LT(at(bed("Veg1") + "/Buy")->transform().localPosition().x, -20.f);
    EXPECT_TRUE(tappable(bed("Veg1") + "/Plus"));
}

TEST_F(Greenhouse, AnUnknownVegetablePictureIsLoggedAndFallsBackToTheFirst) {
    open();
    auto* table = at("Greenhouse")->getComponent<InfoAboutAllVegetables>();
    engine::LogCapture logs;
    EXPECT_EQ(table->GetSpriteVegetables("carrot"), "carrot");
    EXPECT_EQ(table->GetSpriteVegetables("turnip"), table->sprites.front());
    EXPECT_TRUE(logs.contains("Image by name: \"turnip\" not found among vegetables"));
}

}  // namespace
