// The house's displays of one object per item: only the placed item's
// object stands in the room, also after the player places another one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../engine/core_fixture.h"
#include "app/game_entry.h"
#include "core/class_reset.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "story/home/house_displays.h"
#include "story/home/house_motions.h"
#include "story/home/load_info_item.h"

namespace {

struct HouseDisplays : ::testing::Test {
    enginetest::CoreEngine e{"house-displays", TAVELLE_SOURCE_DIR "/data"};
    HouseDisplays() {
        tavelle::ResetAllClassFields();
        e->prefs().setInt("TuterCheck", 2);
        e->prefs().setInt("TutorStart", 18);
        tavelle::bootGame(*e);
        e.frame(30);
        EXPECT_TRUE(e->scenes().loadSceneNow("Home"));
        e.frame(2);
    }
    ~HouseDisplays() override { tavelle::ResetAllClassFields(); }
};

TEST_F(HouseDisplays, OnlyThePlacedItemsObjectStands) {
    engine::World& w = e->world();
    engine::GameObject* marker = w.createObject("Ready");
    auto* ready = marker->addComponent<tavelle::LoadInfoItems>();
    engine::GameObject* display = w.createObject("30");
    display->setActive(false);
    auto* down = display->addComponent<tavelle::LoadInfoDownItems>();
    down->infoItems = marker;
    for (int i = 0; i < 3; ++i) down->objs.push_back(w.createObject("Item" + std::to_string(i), display));

    ready->loaded = false;
    e->prefs().setInt("id30", 1);
    display->setActive(true);
    e.frame(2);
    EXPECT_TRUE(down->objs[0]->activeSelf()) << "nothing changes before the room's displays are ready";
    ready->loaded = true;
    e.frame(2);
    EXPECT_FALSE(down->objs[0]->activeSelf());
    EXPECT_TRUE(down->objs[1]->activeSelf());
    EXPECT_FALSE(down->objs[2]->activeSelf());

    e->prefs().setInt("id30", 2);
    down->Reload();
    e.frame(2);
    EXPECT_FALSE(down->objs[1]->activeSelf()) << "the item placed before goes";
    EXPECT_TRUE(down->objs[2]->activeSelf());
}

// The room's curtains are drawn in parts: taking them away clears every
// part, and curtains put up afterwards show again in full colour.
TEST_F(HouseDisplays, CurtainPartsClearAndComeBack) {
    engine::World& w = e->world();
    engine::GameObject* curtains = w.find("Room/Items/18");
    ASSERT_NE(curtains, nullptr);
    auto* display = curtains->getComponent<tavelle::LoadInfoPuckItems>();
    ASSERT_NE(display, nullptr);
    auto part = [&](const char* name) {
        return w.find(std::string("Room/Items/18/") + name)->getComponent<engine::SpriteRenderer>();
    };
    const char* names[] = {"Rod", "Left", "Right"};

    e->prefs().setInt("id18", 0);
    display->Reload();
    for (const char* n : names) EXPECT_EQ(part(n)->color.a, 0.f) << n << " shows with nothing placed";

    e->prefs().setInt("id18", 2);
    display->Reload();
    EXPECT_EQ(part("Rod")->sprite, "home_ids18_2_rod");
    EXPECT_EQ(part("Left")->sprite, "home_ids18_2_side");
    EXPECT_EQ(part("Right")->sprite, "home_ids18_2_side");
    for (const char* n : names)
        EXPECT_EQ(part(n)->color.a, 1.f) << n << " stays clear after the curtains go up";
    EXPECT_LT(part("Left")->gameObject()->transform().localPosition().x, 0.f);
    EXPECT_GT(part("Right")->gameObject()->transform().localPosition().x, 0.f);

    // A damaged placed number past the tables leaves the parts as they are.
    e->prefs().setInt("id18", 500);
    display->Reload();
    EXPECT_EQ(part("Rod")->sprite, "home_ids18_2_rod");
}

// The sheep joins the room from its story step on, also when the room is
// entered again after that step.
TEST_F(HouseDisplays, SheepAppearsFromItsStoryStep) {
    auto sheep = [&] { return e->world().find("Room/Sheep/Asleep"); };
    ASSERT_NE(sheep(), nullptr);
    const int from = e->world().find("Room/Sheep")->getComponent<tavelle::SheepControler>()->id;
    ASSERT_GT(from, 0);
    e->prefs().setInt("PlayerProfileKey", from - 1);
    ASSERT_TRUE(e->scenes().loadSceneNow("Home"));
    e.frame(2);
    EXPECT_FALSE(sheep()->activeSelf());
    e->prefs().setInt("PlayerProfileKey", from);
    ASSERT_TRUE(e->scenes().loadSceneNow("Home"));
    e.frame(2);
    EXPECT_TRUE(sheep()->activeSelf());
}

// Tavelle's figure floats between its two heights and never leaves them.
TEST_F(HouseDisplays, TavelleFloatsBetweenHerHeights) {
    engine::GameObject* figure = e->world().find("Room/Tavelle/Figure");
    ASSERT_NE(figure, nullptr);
    float lo = 10.f, hi = -10.f;
    for (int i = 0; i < 40 * 60; ++i) {
        e.frame(1);
        const float y = figure->transform().localPosition().y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    EXPECT_NEAR(hi, tavelle::TavellePositionChanger::kHigh, 0.02f);
    EXPECT_NEAR(lo, tavelle::TavellePositionChanger::kLow, 0.02f);
}

}  // namespace
