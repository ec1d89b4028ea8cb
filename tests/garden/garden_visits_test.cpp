// The garden across visits, on the shipped scene with the real input path: a
// resting spot stays unplantable however the scene is entered, a spot
// planted again in the same visit asks for water at once, a harvest
// without a plant name counts nothing, and every bed that can be missing
// offers a purchase with a price.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "../game_scene_fixture.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "engine/app/install_systems.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "garden/buy_bed.h"
#include "garden/card_in_selector_garden.h"
#include "garden/garden_beds.h"
#include "garden/get_to_inventar.h"
#include "garden/plant_in_garden.h"

namespace {

using namespace tavelle;
using engine::GameObject;
namespace g = tavelle::garden;

// Plays the garden over several entries of the scene with the default systems installed, so that
// taps can pass through input and hit testing. Saved conditions and stamps go into the
// preferences, the scene is opened, and harvests, taps or clock jumps follow. Opening it again in
// the same test stands for a new visit: preferences persist while the scene objects are built
// anew. Tests that loop over cases therefore set the saved state again before each open().
struct Visits : gametest::GameScene {
    Visits() : GameScene("gardenvisits", "Garden") {
        prefs.setInt("herbs11Erth1", 1);
        prefs.setInt("spicesErth1", 1);
        prefs.setInt("PlayerMoneyCoins", 3000);
    }
    static std::string slot(const std::string& bed, int j = 0) {
        return "Garden/Beds/" + bed + "/Ground/Slot" + std::to_string(j);
    }
    std::string timerText(const std::string& slotPath) {
        auto* t = at(slotPath + "/Timer/Text")->getComponent<engine::WorldText>();
        return t ? t->text : "<none>";
    }
    // Saves a ripe plant by spot key. It must run before open(), since the scene takes the spot's
    // state from there.
    void ripe(const std::string& key, const std::string& name) {
        prefs.setInt(key + "Condition", g::kRipe);
        prefs.setString(key + "Name", name);
    }
    // Needs a visible ripe plant. A failed ASSERT leaves this helper alone and the calling test
    // goes on. The frame at the end lets the spot start its rest and write the countdown.
    void harvest(const std::string& slotPath) {
        ASSERT_TRUE(shown(slotPath + "/Ripe/Done"));
        at(slotPath + "/Ripe/Done")->getComponent<GetToInventar>()->Harvest();
        e.frame();
    }
    // A finger's tap on a world object, through hit testing.
    void tapWorld(GameObject* o) {
        auto* input = e->system<engine::InputSystem>();
        // The position is converted to screen coordinates, so the hit test decides which object
        // gets the tap; another collider lying over this one could take it.
        const glm::vec2 p = input->worldToScreen(o->transform().position());
        input->pointerDown(p);
        input->pointerUp(p);
        e.frame(2);
    }
};

TEST_F(Visits, ARestingSpotStaysUnplantableHoweverTheGardenIsEntered) {
    struct Case {
        const char* bed;
        const char* key;
        const char* plant;
        double rest;
        double away;  // 0: leave and come back at once; else closed that long
    };
    // The cases cover coming back at once, coming back in the middle of the rest, and a spot with
    // the short rest.
    const Case cases[] = {{"herbs11Erth1", "herbs11Erth10", "nettle", 120, 0},
                          {"herbs11Erth1", "herbs11Erth10", "nettle", 120, 40},
                          {"spicesErth1", "spicesErth1", "basil", 15, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " away " + std::to_string(c.away));
        // Class-wide fields outlive a scene, so values from the case before would otherwise leak
        // into this one.
        ResetAllClassFields();
        ripe(c.key, c.plant);
        open();
        const std::string s = slot(c.bed);
        harvest(s);
        ASSERT_FALSE(shown(s + "/Plant"));
        // Moves the clock between the two visits without running frames, so the spot can learn of
        // the lost time only from its saved stamp.
        e->simulatedClock()->advanceSeconds(c.away);
        open();  // entered again
        seconds(1.1);
        EXPECT_FALSE(shown(s + "/Plant")) << "the planting control shows during the rest";
        EXPECT_TRUE(shown(s + "/Timer"));
        const std::string first = timerText(s);
        // The label rounds up. After 40 s away, 120 - 40 - 1.1 is 78.9 and reads 01:19. The few
        // extra frames of harvest and loading are too short to reach the next second.
        EXPECT_EQ(first, g::FormatCountdown(c.rest - c.away - 1.1));
        seconds(3);
        EXPECT_NE(timerText(s), first) << "the countdown moves on";
        // With the 4.1 s already run this goes well past the end of the rest.
        seconds(c.rest - c.away);
        EXPECT_TRUE(shown(s + "/Plant")) << "planting comes back when the rest is over";
        EXPECT_FALSE(shown(s + "/Timer"));
    }
}

// Stamps hold an end time, so setting the clock back makes a wait look longer. A 120 s rest would
// then have 3720 s to go; it must be cut to the 120 s that belong to its key.
TEST_F(Visits, ClockMovedBackAnHourDelaysNoGardenWaitBeyondItsLength) {
    struct Case {
        const char* bed;
        int slot;
        const char* key;
        int condition;
        const char* stampKey;  // suffix of the stamp that runs
        double length;
        int conditionAfter;  // -1: the planting control is back instead
    };
    // Covers watering, fertilizing and both lengths of rest. The second case uses slot 1, whose
    // key ends in 1.
    const Case cases[] = {
        {"herbs11Erth1", 0, "herbs11Erth10", g::kPlanted, "TimerWater", 5, g::kWatered},
        {"herbs11Erth1", 1, "herbs11Erth11", g::kWatered, "TimerFertilize", 15, g::kRipe},
        {"herbs11Erth1", 0, "herbs11Erth10", g::kFree, "Time", 120, -1},
        {"spicesErth1", 0, "spicesErth1", g::kFree, "Time", 15, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + c.stampKey);
        ResetAllClassFields();
        // Clears the stamps of the case before. This also removes what the fixtures saved, so the
        // lesson stages and the owned beds are written again.
        prefs.deleteAll();
        prefs.setInt("TuterCheck", 2);
        prefs.setInt("TutorStart", 18);
        prefs.setInt("herbs11Erth1", 1);
        prefs.setInt("spicesErth1", 1);
        prefs.setInt(std::string(c.key) + "Condition", c.condition);
        prefs.setString(std::string(c.key) + "Name", c.condition ? "nettle" : "");
        // Written on the old clock, before it moves back; written afterwards, the stamp would be
        // an ordinary one.
        g::WriteStamp(std::string(c.key) + c.stampKey, g::FromNow(c.length));
        e->simulatedClock()->advanceSeconds(-3600);
        // The length comes from the key and not from the time left, so the moved clock does not
        // change it.
        EXPECT_EQ(g::StampLength(std::string(c.key) + c.stampKey), c.length);
        open();
        // The margin of 1.5 s covers loading and the tick that ends the wait. An uncut wait would
        // still have about an hour to run.
        seconds(c.length + 1.5);
        if (c.conditionAfter >= 0)
            EXPECT_EQ(prefs.getInt(std::string(c.key) + "Condition"), c.conditionAfter);
        else EXPECT_TRUE(shown(slot(c.bed, c.slot) + "/Plant"));
    }
    EXPECT_EQ(g::StampLength("Mashrooms4Time"), 10);
    EXPECT_EQ(g::StampLength("spicesErth2Time"), 15);
    // 25 hours are 90000 s; the other 61 s give one minute and one second.
    EXPECT_EQ(g::FormatCountdown(3600 * 25 + 61), "25:01:01") << "long waits show their hours";
}

TEST_F(Visits, TheNeedIndicatorIsBackWhenASpotIsPlantedAgainInTheSameVisit) {
    ripe("spicesErth1", "basil");
    open();
    const std::string s = slot("spicesErth1");
    // The pointer is kept through the harvest and the new planting. The scene is not loaded again,
    // so it is the same indicator whose look has to recover.
    auto* bubble = at(s + "/Proces")->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(bubble->color.a, 0.f) << "a ripe plant makes the indicator see-through";
    EXPECT_FALSE(at(s + "/Proces")->getComponent<engine::Collider2D>()->enabled());
    harvest(s);
    seconds(15.5);
    ASSERT_TRUE(shown(s + "/Plant"));
    // Replant in the same visit: through the selector, which switches the
    // garden's controls back on when it closes.
    at(s + "/Plant")->getComponent<PlantInGarden>()->OpenSelector();
    seconds(1);
    CardInSelectorGarden* card = nullptr;
    // Takes the first visible card, whichever spice it is. Columns of other groups are inactive or
    // absent, so both are checked before the component is read.
    for (int col = 0; col < 30 && !card; ++col) {
        char name[8];
        std::snprintf(name, sizeof name, "Col%02d", col);
        GameObject* o = e->world().find(std::string("GardenCanvas/Selector/Panel/CardArea/Strip/Content/") +
                                        name + "/Card");
        if (o && o->activeInHierarchy()) card = o->getComponent<CardInSelectorGarden>();
    }
    ASSERT_NE(card, nullptr);
    card->BBuy();
    // Leaves time for the panel to close and the garden's controls to come back on.
    seconds(2.5);
    ASSERT_EQ(prefs.getInt("spicesErth1Condition"), g::kPlanted);
    // The new plant asks for water at once: a spot that stayed see-through
    // until the garden was entered again left the player with no way on.
    EXPECT_EQ(bubble->color.a, 1.f);
    EXPECT_TRUE(at(s + "/Proces")->getComponent<engine::Collider2D>()->enabled());
    // A real tap needs the collider as well as the visible sprite, so it shows that the indicator
    // works and not just that it can be seen.
    tapWorld(at(s + "/Proces"));
    EXPECT_NE(g::ReadStamp("spicesErth1TimerWater"), g::kNone) << "the watering did not start";
}

TEST_F(Visits, TheSeedBubbleOfAFreeSpotAnswersItsTap) {
    // The bed is owned and nothing is planted, so the slot shows its planting control as soon as
    // the scene opens.
    open();
    // The free spot's need indicator is empty and lies over the seed bubble.
    tapWorld(at(slot("herbs11Erth1") + "/Plant"));
    EXPECT_TRUE(PlantInGarden::isOpen) << "the empty need indicator took the tap";
}

TEST_F(Visits, OnlyARealHarvestCountsForTheNight) {
    // The second case is a ripe spot saved without a plant name. Its harvest must leave the
    // reserve at 5 and still free the spot, or it would stay blocked.
    const std::pair<const char*, int> cases[] = {{"nettle", 1}, {"", 0}};
    for (const auto& [name, counted] : cases) {
        SCOPED_TRACE(name);
        prefs.setInt("HerbsReserve", 5);
        ripe("herbs11Erth10", name);
        open();
        harvest(slot("herbs11Erth1"));
        EXPECT_EQ(prefs.getInt("HerbsReserve"), 5 + counted);
        EXPECT_EQ(prefs.getInt("herbs11Erth10Condition"), g::kFree);
    }
}

TEST_F(Visits, EveryBedNotOwnedOffersItsPurchaseWithAPrice) {
    // The fixture owns these two beds. Taking them back leaves no bed of the table owned, so each
    // must show its purchase control.
    for (const char* bed : {"herbs11Erth1", "spicesErth1"}) prefs.setInt(bed, 0);
    open();
    for (const g::Bed& bed : g::Beds()) {
        SCOPED_TRACE(bed.key);
        GameObject* plus = e->world().find("Garden/Beds/" + std::string(bed.key) + "/Plus");
        ASSERT_NE(plus, nullptr) << "no purchase control";
        EXPECT_TRUE(plus->activeInHierarchy());
        auto* buy = plus->getComponent<BuyBed>();
        ASSERT_NE(buy, nullptr);
        EXPECT_GT(buy->price, 0);
    }
}

}  // namespace
