// The house's displays of one object per item: only the placed item's
// object stands in the room, also after the player places another one.
#include <gtest/gtest.h>

#include <string>

#include "../engine/core_fixture.h"
#include "app/game_entry.h"
#include "core/class_reset.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "story/home/house_displays.h"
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

}  // namespace
