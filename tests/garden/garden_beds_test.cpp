// The garden on the game's clock: spot conditions that wait for the player,
// timers that run out while the game is closed, the harvest and its rest,
// mushroom species, the seed selector's groups and purchases, and buying a
// bed. Most tests load the shipped garden scene, so they check its wiring too.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "../game_scene_fixture.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "core/money_controller.h"
#include "core/pool_objects.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "garden/buy_bed.h"
#include "garden/card_in_selector_garden.h"
#include "garden/card_in_selector_garden_controller.h"
#include "garden/garden_beds.h"
#include "garden/garden_selector_scaler.h"
#include "garden/get_to_inventar.h"
#include "garden/icon_garden_bed.h"
#include "garden/open_proces.h"
#include "garden/plant_in_garden.h"
#include "garden/plent_garden.h"

namespace {

using namespace tavelle;
using engine::GameObject;
namespace g = tavelle::garden;

// Checks the garden's pure table functions first, then plays the shipped garden scene through its
// components. Scene tests store a spot's condition, name and time stamps in the preferences, open
// the scene so that the spots read them, call the component methods and run frames. Results are
// read from preferences, active flags and labels. Preparation therefore has to come before open(),
// and a stamp must be written before the clock is moved.
TEST(GardenTables, CountdownTexts) {
    const std::pair<double, const char*> cases[] = {
        {5.0, "00:05"},   {4.99, "00:05"}, {15.0, "00:15"}, {120.0, "02:00"},
        {119.2, "02:00"}, {61.0, "01:01"}, {0.0, "00:00"},  {-3.0, "00:00"},
    };
    // Part seconds round up and negative values stop at zero: 4.99 becomes 5 and reads 00:05,
    // 119.2 becomes 120 and reads 02:00, and -3 reads 00:00.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(g::FormatCountdown(seconds), text) << seconds;
}

TEST(GardenTables, MushroomSpeciesAndPlantOffsets) {
    // Each row holds a spot, a species and the expected index. The answer depends on both:
    // "oyster" is 0 on Mashrooms3 but -1 on herbsErth1, which is a bed and has no species list.
    const std::tuple<const char*, const char*, int> species[] = {
        {"Mashrooms3", "oyster", 0}, {"Mashrooms3", "honey", -1},    {"Mashrooms5", "volnushka", 2},
        {"Mashrooms1", "calyx", 1},  {"Mashrooms1", "shiitake", -1}, {"herbsErth1", "oyster", -1},
    };
    for (const auto& [spot, name, index] : species)
        EXPECT_EQ(g::SpeciesIndex(spot, name), index) << spot << name;
    EXPECT_TRUE(g::GrowsOnChildren("Mashrooms3"));
    EXPECT_FALSE(g::GrowsOnChildren("Mashrooms6"));
    ASSERT_TRUE(g::PlantOffset("nettle"));
    // The offset is optional, so its presence is asserted before it is dereferenced.
    EXPECT_FLOAT_EQ(g::PlantOffset("nettle")->y, 0.11f);
    EXPECT_FALSE(g::PlantOffset("honey")) << "mushrooms keep their configured position";
    // A bed with several spots gets one key per spot, the bed's key followed by the slot number.
    // The "0" and "1" at the end are those numbers, not part of the bed's name.
    EXPECT_EQ(g::SpotKeys(*g::FindBed("herbs11Erth2")),
              (std::vector<std::string>{"herbs11Erth20", "herbs11Erth21"}));
    // Mushroom spots lie outside the bed table, so callers of FindBed must expect null for them.
    EXPECT_EQ(g::FindBed("Mashrooms1"), nullptr);
}

// Runs without the default systems: the tests call Tap, Harvest and Buy on the components
// themselves, so no input or hit testing takes part. One bed is owned from the start, with coins
// for seeds.
struct Garden : gametest::GameScene {
    Garden() : GameScene("garden", "Garden", /*withSystems=*/false) {
        prefs.setInt("herbs11Erth1", 1);
        prefs.setInt("PlayerMoneyCoins", 3000);
    }

    // Closing the game for a while: the clock runs on, nothing else does.
    void closedFor(double seconds) { e->simulatedClock()->advanceSeconds(seconds); }
    // Scene path of a planting slot. It takes the bed's key, while the preferences use the spot's
    // key: slot 0 of "herbs11Erth1" is stored under "herbs11Erth10".
    std::string slot(const std::string& bed, int j = 0) {
        return "Garden/Beds/" + bed + "/Ground/Slot" + std::to_string(j);
    }
    std::string timerText(const std::string& slotPath) {
        auto* t = at(slotPath + "/Timer/Text")->getComponent<engine::WorldText>();
        return t ? t->text : "<none>";
    }
    // Writes the saved state of a spot, by spot key. It sets no time stamp, so a planted spot is
    // one whose watering has not begun.
    void plantAt(const std::string& key, const std::string& name, int condition) {
        prefs.setInt(key + "Condition", condition);
        prefs.setString(key + "Name", name);
    }
};

TEST_F(Garden, APlantLeftForAnHourStillNeedsWater) {
    plantAt("herbs11Erth10", "nettle", g::kPlanted);
    // An hour is far longer than any wait in a bed, so a spot that advanced by elapsed time alone
    // would no longer be at kPlanted.
    closedFor(3600);
    open();
    seconds(3);
    EXPECT_EQ(prefs.getInt("herbs11Erth10Condition"), g::kPlanted);
    EXPECT_TRUE(shown(slot("herbs11Erth1") + "/Spot/Planted"));
    auto* bubble = at(slot("herbs11Erth1") + "/Proces")->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(bubble->sprite, "need_water");
}

TEST_F(Garden, WateringThatEndedWhileClosedShowsTheWateredLookAtTheFirstTick) {
    plantAt("herbs11Erth10", "nettle", g::kPlanted);
    // The stamp holds the end of the watering, 5 s from now. Moving the clock by 60 s puts that
    // end 55 s in the past when the scene opens.
    g::WriteStamp("herbs11Erth10TimerWater", g::FromNow(5));
    closedFor(60);
    open();
    EXPECT_EQ(prefs.getInt("herbs11Erth10Condition"), g::kWatered);
    EXPECT_TRUE(shown(slot("herbs11Erth1") + "/Spot/Watered"));
    // The finished wait must also clear its countdown, not just change the condition.
    EXPECT_FALSE(shown(slot("herbs11Erth1") + "/Timer"));
}

TEST_F(Garden, TheWholeCycleFromTheNeedIndicator) {
    plantAt("herbs11Erth10", "nettle", g::kPlanted);
    open();
    const std::string s = slot("herbs11Erth1");
    // The same control serves both steps: the first tap starts the 5 s of watering, the second the
    // 15 s that end in a ripe plant.
    at(s + "/Proces")->getComponent<OpenProces>()->Tap();
    // One frame lets the spot write its new countdown. So little time has passed that rounding up
    // still shows the full 00:05.
    e.frame();
    EXPECT_EQ(timerText(s), "00:05");
    EXPECT_TRUE(shown(s + "/Can"));
    // Slightly more than the wait, so that the tick after its end has run: 5.1 s is 306 frames.
    seconds(5.1);
    EXPECT_EQ(prefs.getInt("herbs11Erth10Condition"), g::kWatered);
    at(s + "/Proces")->getComponent<OpenProces>()->Tap();
    e.frame();
    EXPECT_EQ(timerText(s), "00:15");
    seconds(15.1);
    EXPECT_EQ(prefs.getInt("herbs11Erth10Condition"), g::kRipe);
    ASSERT_TRUE(shown(s + "/Ripe/Done"));
    EXPECT_EQ(at(s + "/Ripe/Done")->getComponent<engine::SpriteRenderer>()->sprite, "ripe_nettle");
    EXPECT_FLOAT_EQ(at(s + "/Ripe/Done")->transform().localPosition().x, 0.09f)
        << "placed by the offset table";
}

// Harvests two spots in one visit to show that each rests for its own time, and that the two rests
// do not disturb each other.
TEST_F(Garden, HarvestAddsOneAndRestsTheSpot) {
    struct Case {
        const char* bed;
        const char* key;
        const char* plant;
        double rest;
        const char* label;
    };
    // The spice bed has a single spot, stored under the bed's own key. The herb spot carries its
    // slot number.
    const Case cases[] = {{"spicesErth1", "spicesErth1", "basil", 15, "00:15"},
                          {"herbs11Erth1", "herbs11Erth10", "nettle", 120, "02:00"}};
    prefs.setInt("spicesErth1", 1);
    for (const Case& c : cases) plantAt(c.key, c.plant, g::kRipe);
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string s = slot(c.bed);
        // Read anew for each case, since the harvest before it has already raised the shared
        // reserve.
        const int reserve = prefs.getInt("HerbsReserve");
        ASSERT_TRUE(shown(s + "/Ripe/Done"));
        at(s + "/Ripe/Done")->getComponent<GetToInventar>()->Harvest();
        e.frame();
        EXPECT_EQ(prefs.getInt(c.plant), 1);
        EXPECT_EQ(prefs.getInt("HerbsReserve"), reserve + 1);
        EXPECT_EQ(prefs.getInt(std::string(c.key) + "Condition"), g::kFree);
        // The old watering stamp has to go, or the next plant on this spot would start with a wait
        // that is already over.
        EXPECT_EQ(g::ReadStamp(std::string(c.key) + "TimerWater"), g::kNone);
        EXPECT_EQ(timerText(s), c.label);
        EXPECT_FALSE(shown(s + "/Plant"));
    }
    seconds(15.5);
    EXPECT_TRUE(shown(slot("spicesErth1") + "/Plant")) << "a spice spot can be planted again after 15 s";
    EXPECT_FALSE(shown(slot("herbs11Erth1") + "/Plant")) << "a herb spot rests for two minutes";
    // Together with the 15.5 s before, this makes 120.5 s, just past the herb spot's two minutes.
    seconds(105);
    EXPECT_TRUE(shown(slot("herbs11Erth1") + "/Plant"));
}

// Compares a valid plant with a saved name that the spot does not grow. The second must leave the
// species objects hidden instead of falling back to one of them.
TEST_F(Garden, AMushroomSpotShowsOnlyItsOwnSpecies) {
    plantAt("Mashrooms3", "oyster", g::kPlanted);
    plantAt("Mashrooms6", "oyster", g::kPlanted);  // not a species of spot 6
    open();
    EXPECT_TRUE(shown("Garden/Mushrooms/Mashrooms3/Spot/oyster"));
    EXPECT_FALSE(shown("Garden/Mushrooms/Mashrooms6/Spot/honey"));
    EXPECT_FALSE(shown("Garden/Mushrooms/Mashrooms6/Spot/matsutake"));
    // The preference named after the spot is the flag that the growth time has been set. The
    // harvest below puts it back to 0.
    EXPECT_EQ(prefs.getInt("Mashrooms3"), 1) << "the growth time is set once";
    EXPECT_FALSE(shown("Garden/Mushrooms/Mashrooms3/Done"));
    seconds(8.2);
    EXPECT_TRUE(shown("Garden/Mushrooms/Mashrooms3/Done"));
    EXPECT_FALSE(shown("Garden/Mushrooms/Mashrooms3/Plant"));
    at("Garden/Mushrooms/Mashrooms3/Done")->getComponent<GetToInventar>()->Harvest();
    EXPECT_EQ(prefs.getInt("oyster"), 1);
    EXPECT_EQ(prefs.getInt("Mashrooms3"), 0);
    // No frame is run after the harvest, so the call itself has to bring the planting control
    // back.
    EXPECT_TRUE(shown("Garden/Mushrooms/Mashrooms3/Plant"));
}

TEST_F(Garden, AFreshMushroomSpotCanBePlanted) {
    open();
    for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(shown("Garden/Mushrooms/Mashrooms" + std::to_string(k) + "/Plant")) << k;
}

// On a planted spot the planting control leads to the action panel. The choice made there has to
// start the same watering that a tap on the need indicator starts.
TEST_F(Garden, APlantedSpotOffersTheActionItNeeds) {
    plantAt("herbs11Erth10", "nettle", g::kPlanted);
    open();
    const std::string s = slot("herbs11Erth1");
    at(s + "/Plant")->getComponent<PlantInGarden>()->OpenSelector();
    e.frame();
    EXPECT_TRUE(shown("GardenCanvas/ActionShade"));
    // While the panel is open the spot's collider is off. Closing the panel must switch it on
    // again, as checked below, or the spot could no longer be tapped.
    EXPECT_FALSE(at(s + "/Proces")->getComponent<engine::Collider2D>()->enabled())
        << "the garden waits for the panel";
    auto* panel = at("GardenCanvas/Selector/Panel")->getComponent<GardenSelectorScaler>();
    panel->Water();
    panel->CloseActions();
    e.frame();
    EXPECT_NE(g::ReadStamp("herbs11Erth10TimerWater"), g::kNone);
    EXPECT_EQ(timerText(s), "00:05");
    EXPECT_FALSE(shown("GardenCanvas/ActionShade"));
    EXPECT_TRUE(at(s + "/Proces")->getComponent<engine::Collider2D>()->enabled());
    // The open flag belongs to the class, not to a spot, so one left set would count for the whole
    // garden.
    EXPECT_FALSE(PlantInGarden::isOpen);
}

// Cards are found by column number, written with two digits: 2 gives Col02. The columns run
// through the groups in one numbering, so a group occupies a range of it.
CardInSelectorGarden* cardAt(Garden& t, int column) {
    char name[8];
    std::snprintf(name, sizeof name, "Col%02d", column);
    return t.at(std::string("GardenCanvas/Selector/Panel/CardArea/Strip/Content/") + name + "/Card")
        ->getComponent<CardInSelectorGarden>();
}

TEST_F(Garden, ASeedCostsItsPriceAndIsPlantedAtOnce) {
    // The price is 10 coins, tested one coin below and exactly at it: 9 stays 9 and nothing is
    // planted, 10 becomes 0.
    const std::pair<int, bool> cases[] = {{9, false}, {10, true}};
    for (const auto& [coins, planted] : cases) {
        SCOPED_TRACE(coins);
        prefs.setInt("PlayerMoneyCoins", coins);
        // Clears the spot before the scene is opened again, so that neither case depends on what
        // the other left behind.
        prefs.setInt("herbs11Erth10Condition", 0);
        open();
        at(slot("herbs11Erth1") + "/Plant")->getComponent<PlantInGarden>()->OpenSelector();
        // Gives the panel time to open before a card is used.
        seconds(1);
        CardInSelectorGarden* nettle = cardAt(*this, 2);
        ASSERT_EQ(nettle->plantName(), "nettle");
        nettle->BBuy();
        e.frame();
        EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), planted ? 0 : 9);
        EXPECT_EQ(prefs.getInt("herbs11Erth10Condition"), planted ? 1 : 0);
        EXPECT_EQ(prefs.getInt("nettleSeed"), 0) << "bought and planted: the stock is unchanged";
        EXPECT_EQ(PlantInGarden::isOpen, !planted) << "planting closes the panel";
    }
}

TEST_F(Garden, TheSameGroupKeepsThePanelAnotherReloadsIt) {
    prefs.setInt("herbsErth1", 1);
    prefs.setInt("berriesErth1", 1);
    open();
    at(slot("herbs11Erth1") + "/Plant")->getComponent<PlantInGarden>()->OpenSelector();
    // The panel must be fully shown before the second request; otherwise a card area that is still
    // visible would prove nothing about the reload.
    seconds(3);
    ASSERT_TRUE(shown("GardenCanvas/Selector/Panel/CardArea"));
    at(slot("herbsErth1") + "/Plant")->getComponent<PlantInGarden>()->OpenSelector();
    e.frame();
    EXPECT_EQ(PlantInGarden::nameFlowers, "Herbs");
    EXPECT_TRUE(shown("GardenCanvas/Selector/Panel/CardArea"))
        << "\"Herbs11\" and \"Herbs\" are one group: no reload";
    // Column 0 still holds a herb card, so the cards stayed as well as the panel.
    EXPECT_EQ(cardAt(*this, 0)->plantName(), "hibiscus");

    at(slot("berriesErth1") + "/Plant")->getComponent<PlantInGarden>()->OpenSelector();
    e.frame();
    EXPECT_EQ(PlantInGarden::nameFlowers, "Berries");
    EXPECT_FALSE(shown("GardenCanvas/Selector/Panel/CardArea")) << "the panel closes for the reload";
    // Long enough for the panel to close and come back with the other group.
    seconds(0.6);
    EXPECT_TRUE(shown("GardenCanvas/Selector/Panel/CardArea"));
    EXPECT_FALSE(shown("GardenCanvas/Selector/Panel/CardArea/Strip/Content/Col00"))
        << "nine berry cards only";
    // The berries fill columns 21 to 29, which makes nine cards.
    EXPECT_EQ(cardAt(*this, 21)->plantName(), "barberry");
    EXPECT_EQ(cardAt(*this, 29)->plantName(), "nightshade");
}

TEST_F(Garden, TheFirstLessonsOfferNoCloseButton) {
    open();
    auto* controller = at("Garden/Cards")->getComponent<CardInSelectorGardenController>();
    for (int stage : {5, 6, 18}) {
        // The stage is changed while the scene is open, so Select must read it at each call and
        // not keep the value from loading.
        prefs.setInt("TutorStart", stage);
        controller->Select("Herbs", nullptr);
        // Reads the button's own flag, because the panel around it has not been opened here.
        EXPECT_EQ(at("GardenCanvas/Selector/Panel/CardArea/Close")->activeSelf(), stage == 18) << stage;
    }
}

TEST_F(Garden, BuyingABed) {
    open();
    auto* walletObject = e->world().createObject("Wallet");
    // The purchase goes through the class-wide money controller, so a wallet is put in place
    // before Buy is called.
    PoolObjects::money.reset(walletObject->addComponent<MoneyController>());
    auto* buy = at("Garden/Beds/herbsErth1/Plus")->getComponent<BuyBed>();
    ASSERT_EQ(buy->price, 250);
    // One coin short of the price of 250: the purchase must change nothing. With exactly 250 it
    // succeeds and leaves 0.
    prefs.setInt("PlayerMoneyCoins", 249);
    buy->Buy();
    EXPECT_EQ(prefs.getInt("herbsErth1"), 0) << "not enough coins";
    prefs.setInt("PlayerMoneyCoins", 250);
    buy->Buy();
    EXPECT_EQ(prefs.getInt("herbsErth1"), 1);
    EXPECT_EQ(prefs.getInt("PlayerMoneyCoins"), 0);
    EXPECT_FALSE(shown("Garden/Beds/herbsErth1/Plus"));
    // The purchase control goes at once, but the ground needs time to appear. After 2.2 s it must
    // have reached its full scale of 1.
    seconds(2.2);
    EXPECT_TRUE(shown("Garden/Beds/herbsErth1/Ground"));
    EXPECT_FALSE(shown("Garden/Beds/herbsErth1/Weeds"));
    EXPECT_EQ(at("Garden/Beds/herbsErth1/Ground")->transform().localScale().x, 1.f);
    EXPECT_TRUE(shown("Garden/Beds/herbsErth1/Ground/Free0")) << "the new spot is free";
}

TEST_F(Garden, AnIconOutsideTheBedTableNeverChanges) {
    open();
    auto& w = e->world();
    auto* icon = w.createObject("notABed");
    auto* weeds = w.createObject("Weeds", icon);
    auto* ground = w.createObject("Ground", icon);
    // Weeds on and ground off is the look of a bed not yet bought. Both flags must still be so at
    // the end.
    ground->setActive(false);
    auto* c = icon->addComponent<IconGardenBed>();
    c->Weeds.reset(weeds);
    c->Ground.reset(ground);
    // For a real bed a saved 1 means owned, and Refresh would have a reason to swap weeds for
    // ground. The name is not in the bed table, so the value must have no effect.
    prefs.setInt("notABed", 1);
    c->Refresh();
    EXPECT_TRUE(weeds->activeSelf());
    EXPECT_FALSE(ground->activeSelf());
}

}  // namespace
