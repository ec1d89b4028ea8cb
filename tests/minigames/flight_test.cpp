// The pie flight on the shipped "Delivery" scene: which houses come, a
// throw into a chimney and what it stores, a throw at a house already
// served, the tap that throws and the hold that does not, the hearts and
// the blinking, the islands' picks, and a flight cut by a restart.
#include <gtest/gtest.h>

#include "../game_scene_fixture.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider2d.h"
#include "minigames/flight/bild.h"
#include "minigames/flight/bild_spawner.h"
#include "minigames/flight/camera_borders.h"
#include "minigames/flight/catch_zone.h"
#include "minigames/flight/character_controller.h"
#include "minigames/flight/create_hearts.h"
#include "minigames/flight/delivery_boxes.h"
#include "minigames/flight/fly_buttons.h"
#include "minigames/flight/islands.h"
#include "minigames/flight/open_succeed_fly_game_panel.h"
#include "minigames/flight/package.h"
#include "minigames/flight/variable_joystick.h"

namespace {

using namespace tavelle;

struct Flight : gametest::GameScene {
    Flight() : GameScene("flight", "Delivery") {}

    // The scene, up to the first house (it waits for the opening transition).
    void open() {
        GameScene::open();
        seconds(spawner().firstDelay + 0.05);
    }

    void orders(std::initializer_list<const char*> slots) {
        int s = 0;
        for (const char* o : slots) prefs.setString("PieLetter" + std::to_string(s++), o);
        for (; s < 4; ++s) prefs.setString("PieLetter" + std::to_string(s), "||");
    }
    BildSpawner& spawner() { return *at("Spawner")->getComponent<BildSpawner>(); }
    CatchZone& zone() { return *at("CatchZone")->getComponent<CatchZone>(); }
    CharacterController& heroine() { return *at("Tavelle")->getComponent<CharacterController>(); }
    Package& box() { return *zone().package; }
    int shownIcons() {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += shown("FlightCanvas/Boxes/Box" + std::to_string(i)) ? 1 : 0;
        return n;
    }
    int hearts() {
        return static_cast<int>(at("FlightCanvas/Hearts")->getComponent<CreateHearts>()->hearts.size());
    }
    engine::GameObject* house() { return spawner().current(); }

    // Slides the house in the scene so its chimney sits in the catch zone,
    // and lets the physics see it.
    void chimneyIntoZone() {
        engine::GameObject* h = house();
        ASSERT_NE(h, nullptr);
        engine::GameObject* chimney = h->find("Chimney");
        ASSERT_NE(chimney, nullptr);
        const glm::vec3 z = at("CatchZone")->transform().position();
        const glm::vec3 c = chimney->transform().position();
        glm::vec3 p = h->transform().position();
        p.x += z.x - c.x;
        p.y += z.y - c.y;
        h->transform().setPosition(p);
        e.frame(2);
        ASSERT_TRUE(zone().canIsCatch);
    }
    void obstacleHit() {
        engine::GameObject* o = e->world().createObject("Thorn");
        o->setTag("Obstacle");
        heroine().onTriggerEnter2D(*o);
    }
};

TEST_F(Flight, HousesComeForTheOrdersTheStockCovers) {
    const struct {
        std::vector<const char*> orders;
        int pumpkin, cabbage;
        std::vector<std::string> houses;
    } cases[] = {
        // Two orders of one pie and one pie in stock: only the first house.
        {{"WidowMarrow|pumpkinPie|0", "MayorPlumley|pumpkinPie|0"}, 1, 0, {"WidowMarrow"}},
        {{"WidowMarrow|pumpkinPie|0", "MayorPlumley|pumpkinPie|0"}, 2, 0, {"WidowMarrow", "MayorPlumley"}},
        {{"WidowMarrow|pumpkinPie|0", "||", "SirReginald|witchCabbage|0", "Stranger|pumpkinPie|0"},
         3,
         1,
         {"WidowMarrow", "SirReginald"}},
        {{"WidowMarrow|pumpkinPie|0", "MayorPlumley|witchCabbage|0", "SirReginald|pumpkinPie|0"},
         2,
         1,
         {"WidowMarrow", "MayorPlumley", "SirReginald"}},
    };
    for (const auto& c : cases) {
        ResetAllClassFields();
        prefs.setString("PieLetter3", "||");
        int s = 0;
        for (const char* o : c.orders) prefs.setString("PieLetter" + std::to_string(s++), o);
        for (; s < 4; ++s) prefs.setString("PieLetter" + std::to_string(s), "||");
        prefs.setInt("pumpkinPie", c.pumpkin);
        prefs.setInt("witchCabbage", c.cabbage);
        open();
        EXPECT_EQ(spawner().bildsNames, c.houses);
        // One box icon per house, the others hidden from the left.
        EXPECT_EQ(shownIcons(), static_cast<int>(c.houses.size()));
        ASSERT_NE(house(), nullptr);
        EXPECT_EQ(house()->name(), c.houses.front());
    }
}

TEST_F(Flight, ADeliveryStoresOnceAndAServedHouseTakesNoSecondPie) {
    orders({"WidowMarrow|pumpkinPie|0", "MayorPlumley|pumpkinPie|0"});
    prefs.setInt("pumpkinPie", 2);
    prefs.setInt("MoneyReserve", 15);
    open();
    chimneyIntoZone();
    heroine().ThrowBox();
    EXPECT_EQ(prefs.getInt("pumpkinPie"), 1);
    EXPECT_EQ(prefs.getString("PieLetter0"), "||");
    EXPECT_EQ(prefs.getString("PieLetter1"), "MayorPlumley|pumpkinPie|0");
    EXPECT_EQ(prefs.getInt("MoneyReserve"), 75);
    EXPECT_EQ(shownIcons(), 1);
    EXPECT_TRUE(box().isCaught);
    EXPECT_TRUE(box().flying());

    // The served house is still passing under the zone: a second throw drops
    // the box and changes nothing.
    seconds(box().duration + 0.1);
    ASSERT_FALSE(box().flying());
    chimneyIntoZone();
    heroine().ThrowBox();
    EXPECT_FALSE(box().isCaught);
    EXPECT_TRUE(shown("FlightCanvas/Notice/Served"));
    EXPECT_EQ(prefs.getInt("pumpkinPie"), 1);
    EXPECT_EQ(prefs.getInt("MoneyReserve"), 75);
    EXPECT_EQ(prefs.getString("PieLetter1"), "MayorPlumley|pumpkinPie|0");
    EXPECT_EQ(shownIcons(), 1);
    EXPECT_FALSE(OpenSucceedFlyGamePanel::stop);
}

TEST_F(Flight, AThrowWithNoHouseInSightKeepsTheBoxAndSaysWhy) {
    orders({"WidowMarrow|pumpkinPie|0"});
    prefs.setInt("pumpkinPie", 1);
    GameScene::open();
    auto* notice = at("FlightCanvas/Notice")->getComponent<ThrowNotice>();
    // Before the first house, and again with it just past the right edge.
    for (double wait : {0.0, spawner().firstDelay + 0.02}) {
        seconds(wait);
        ASSERT_TRUE(!house() || !house()->getComponent<Bild>()->InView());
        heroine().ThrowBox();
        EXPECT_FALSE(box().flying());
        EXPECT_TRUE(shown("FlightCanvas/Notice/NoHouse"));
        EXPECT_FALSE(shown("FlightCanvas/Notice/Served"));
        EXPECT_EQ(notice->reason(), ThrowNotice::kNoHouse);
    }
    // The sign goes by itself, and comes back clean for the next refusal.
    seconds(notice->seconds + 0.1);
    EXPECT_FALSE(shown("FlightCanvas/Notice"));
    EXPECT_EQ(notice->reason(), "");
    EXPECT_EQ(prefs.getInt("pumpkinPie"), 1);
    EXPECT_EQ(shownIcons(), 1);
}

TEST_F(Flight, AThrowWithNoChimneyDropsTheBoxToTheBottomEdge) {
    orders({"WidowMarrow|pumpkinPie|0"});
    prefs.setInt("pumpkinPie", 1);
    open();
    // The house is in sight, its chimney not yet under the arrow: a miss.
    seconds(0.5);
    ASSERT_TRUE(house()->getComponent<Bild>()->InView());
    ASSERT_FALSE(zone().canIsCatch);
    heroine().ThrowBox();
    EXPECT_FALSE(shown("FlightCanvas/Notice"));
    EXPECT_TRUE(box().flying());
    EXPECT_FALSE(box().isCaught);
    seconds(box().duration + 0.1);
    // Back in the hand, hidden; nothing stored moved.
    EXPECT_FALSE(box().flying());
    EXPECT_EQ(box().gameObject()->parent(), at("Tavelle/Hand"));
    EXPECT_EQ(prefs.getInt("pumpkinPie"), 1);
    EXPECT_EQ(prefs.getString("PieLetter0"), "WidowMarrow|pumpkinPie|0");
    EXPECT_EQ(prefs.getInt("MoneyReserve", 0), 0);
}

TEST_F(Flight, ATapThrowsAndAHoldBringsUpTheStickInstead) {
    orders({"WidowMarrow|pumpkinPie|0"});
    prefs.setInt("pumpkinPie", 1);
    open();
    auto* area = at("FlightCanvas/ThrowArea")->getComponent<VariableJoystick>();
    engine::PointerEvent ev;
    ev.screen = {500.f, 300.f};
    // 0.6 s: the stick, no throw.
    chimneyIntoZone();
    area->onPointerDown(ev);
    seconds(0.6);
    EXPECT_FALSE(area->pending());
    EXPECT_TRUE(area->stick->held());
    // Held, the stick steers: one thumb flies her up.
    const float y = at("Tavelle")->transform().position().y;
    engine::PointerEvent drag = ev;
    drag.screen.y -= 200.f;
    area->onDrag(drag);
    seconds(0.2);
    EXPECT_GT(heroine().Steering(), 0.9f);
    EXPECT_GT(at("Tavelle")->transform().position().y, y);
    area->onPointerUp(ev);
    EXPECT_FALSE(area->stick->held());
    EXPECT_EQ(prefs.getInt("pumpkinPie"), 1);
    EXPECT_FALSE(box().flying());
    // 0.4 s: a throw, which delivers.
    area->onPointerDown(ev);
    seconds(0.4);
    chimneyIntoZone();
    EXPECT_TRUE(area->pending());
    area->onPointerUp(ev);
    EXPECT_EQ(prefs.getInt("pumpkinPie"), 0);
    EXPECT_EQ(prefs.getInt("MoneyReserve"), 60);
}

TEST_F(Flight, TheThirdHeartEndsTheFlightAndBlinkingShieldsFromHits) {
    orders({"WidowMarrow|pumpkinPie|0"});
    prefs.setInt("pumpkinPie", 1);
    open();
    ASSERT_EQ(hearts(), 3);
    obstacleHit();
    EXPECT_EQ(hearts(), 2);
    EXPECT_TRUE(heroine().blinking());
    // Inside the 5.2 s of blinking nothing counts.
    obstacleHit();
    seconds(5.0);
    obstacleHit();
    EXPECT_EQ(hearts(), 2);
    seconds(0.3);
    EXPECT_FALSE(heroine().blinking());
    obstacleHit();
    EXPECT_EQ(hearts(), 1);
    EXPECT_FALSE(shown("FlightCanvas/GameOver"));
    seconds(5.3);
    obstacleHit();
    EXPECT_EQ(hearts(), 0);
    EXPECT_TRUE(shown("FlightCanvas/GameOver"));
    EXPECT_TRUE(OpenSucceedFlyGamePanel::stop);
    // The flight stands still: no scrolling, no steering controls, no throw.
    const float x = house()->transform().position().x;
    seconds(0.5);
    EXPECT_EQ(house()->transform().position().x, x);
    EXPECT_FALSE(shown("FlightCanvas/Steer"));
    EXPECT_FALSE(shown("FlightCanvas/ThrowArea"));
    EXPECT_EQ(prefs.getInt("pumpkinPie"), 1);
}

TEST_F(Flight, AFlightCutByARestartLosesNoPieAndPaysNoCoinTwice) {
    orders({"WidowMarrow|pumpkinPie|0", "MayorPlumley|witchCabbage|0"});
    prefs.setInt("pumpkinPie", 1);
    prefs.setInt("witchCabbage", 1);
    open();
    chimneyIntoZone();
    heroine().ThrowBox();
    ASSERT_EQ(prefs.getInt("MoneyReserve"), 60);
    // The game closes mid-flight and the flight is flown again.
    ResetAllClassFields();
    open();
    EXPECT_EQ(spawner().bildsNames, std::vector<std::string>{"MayorPlumley"});
    EXPECT_EQ(shownIcons(), 1);
    EXPECT_EQ(prefs.getInt("pumpkinPie"), 0);
    EXPECT_EQ(prefs.getInt("witchCabbage"), 1);
    EXPECT_EQ(prefs.getInt("MoneyReserve"), 60);
    chimneyIntoZone();
    heroine().ThrowBox();
    EXPECT_EQ(prefs.getInt("witchCabbage"), 0);
    EXPECT_EQ(prefs.getInt("MoneyReserve"), 120);
}

TEST_F(Flight, EveryHouseServedOpensTheSuccessPanelOnTheNextHouseRequest) {
    orders({"WidowMarrow|pumpkinPie|0"});
    prefs.setInt("pumpkinPie", 1);
    open();
    chimneyIntoZone();
    heroine().ThrowBox();
    EXPECT_FALSE(shown("FlightCanvas/Success/Card"));
    spawner().SpawnBild();
    EXPECT_TRUE(shown("FlightCanvas/Success/Card"));
    EXPECT_TRUE(OpenSucceedFlyGamePanel::stop);
}

TEST_F(Flight, BothButtonsHeldKeepHerLevelAndTheScreenHoldsHer) {
    orders({});
    open();
    engine::PointerEvent ev;
    auto* up = at("FlightCanvas/Steer/UpButton")->getComponent<FlyButtons>();
    auto* down = at("FlightCanvas/Steer/DownButton")->getComponent<FlyButtons>();
    const float y = at("Tavelle")->transform().position().y;
    up->onPointerDown(ev);
    down->onPointerDown(ev);
    seconds(0.5);
    EXPECT_EQ(FlyButtons::value, 0.f);
    EXPECT_FLOAT_EQ(at("Tavelle")->transform().position().y, y);
    down->onPointerUp(ev);
    seconds(5);
    EXPECT_FLOAT_EQ(at("Tavelle")->transform().localEulerAngles().z, CharacterController::kTiltDegrees);
    const float top = CameraBorders::GetBorderY(e->world()) / 2.f - heroine().spriteHalfHeight;
    EXPECT_NEAR(at("Tavelle")->transform().position().y, top, 1e-4);
}

TEST(FlightIslands, BobbingIsATriangleWave) {
    const struct {
        double t;
        float y;
    } cases[] = {{0, 9.f}, {0.5, 10.f}, {1.0, 11.f}, {1.5, 10.f}, {2.0, 9.f}, {2.5, 10.f}};
    for (const auto& c : cases) EXPECT_NEAR(BobHeight(10.f, 1.f, 2.f, c.t), c.y, 1e-5) << c.t;
    EXPECT_EQ(BobHeight(3.f, 0.f, 2.f, 7.0), 3.f);
}

TEST_F(Flight, IslandsAvoidOpenCustomersAndRecentPicks) {
    orders({"WidowMarrow|pumpkinPie|0", "MayorPlumley|pumpkinPie|0", "SirReginald|pumpkinPie|0",
            "OldFinnegan|pumpkinPie|0"});
    open();
    auto* island = at("Islands/Island0")->getComponent<islandManager>();
    const std::vector<std::string> open = {"WidowMarrow", "MayorPlumley", "SirReginald", "OldFinnegan"};
    std::vector<std::string> seen;
    for (int round = 0; round < 40; ++round) {
        island->Respawn();
        const std::string& name = island->_curentIslendName;
        EXPECT_EQ(std::count(open.begin(), open.end(), name), 0) << name;
        // Never one of the last ten shown.
        const auto& recent = islandManager::curentIslends;
        ASSERT_FALSE(recent.empty());
        EXPECT_EQ(std::count(recent.begin(), recent.end() - 1, name), 0) << name;
        EXPECT_EQ(island->_spriteRenderer->sprite, "island_" + name);
    }
    // With every name shut out the island keeps its picture and says why.
    island->_names = open;
    const std::string before = island->_spriteRenderer->sprite;
    engine::LogCapture log;
    island->Respawn();
    EXPECT_TRUE(log.contains("no island name left"));
    EXPECT_EQ(island->_spriteRenderer->sprite, before);
}

TEST_F(Flight, SmallIslandsChangeTheirObstacleAvoidingTheLatestKinds) {
    orders({});
    open();
    auto* islet = at("Islets/Islet0")->getComponent<SmallislandManager>();
    for (int round = 0; round < 20; ++round) {
        islet->Respawn();
        e.frame(1);
        const auto& recent = SmallislandManager::curentIslends;
        EXPECT_EQ(std::count(recent.begin(), recent.end() - 1, islet->_curentIslendName), 0);
        // One obstacle on the island at a time.
        int obstacles = 0;
        for (auto& ch : islet->gameObject()->children()) obstacles += ch->name() == "Obstacle" ? 1 : 0;
        EXPECT_EQ(obstacles, 1);
    }
}

}  // namespace
