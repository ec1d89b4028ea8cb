// The pie game on the shipped "Bake" scene: the pie table, the catch windows
// of the circles, the clock, the win and the time-up, the pool's return
// timer, and the cauldron head's pie buttons that start a round.
#include <gtest/gtest.h>

#include "../game_scene_fixture.h"
#include "cauldron/cauldron_head.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "minigames/bake/bake_timer.h"
#include "minigames/bake/bootstraper.h"
#include "minigames/bake/circle_zone.h"
#include "minigames/bake/pie_table.h"
#include "minigames/bake/vegetables.h"
#include "minigames/bake/vegetables_spawner.h"

namespace {

using namespace tavelle;
using V = VegetablesType;

// Three mappings have to agree: type to stock key, key back to type, and type to recipe. The
// arrays are compared in order, because position k of a recipe sets the vegetable of circle k.
TEST(PieTable, StockKeysAndRecipesFollowThePieOrder) {
    const struct {
        PieType type;
        const char* key;
        std::array<V, 4> vegetables;
    } cases[] = {
        {PieType::PumpkinPie, "pumpkinPie", {V::Pumpkin, V::Carrot, V::Basil, V::Paprika}},
        {PieType::FavoriteTreatOfFrogs,
         "favoriteTreatOfFrogs",
         {V::Radish, V::BrusselsSprouts, V::Dill, V::Cauliflower}},
        {PieType::BrusselsMystery, "brusselsMystery", {V::BrusselsSprouts, V::Artichoke, V::Dill, V::Radish}},
        {PieType::FireMagic, "theMagicOfFire", {V::Paprika, V::BlackPepper, V::Carrot, V::Basil}},
        {PieType::WitchCabbage,
         "witchCabbage",
         {V::BrusselsSprouts, V::Cauliflower, V::Saffron, V::Artichoke}},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(PieStockKey(c.type), c.key);
        EXPECT_EQ(PieTypeFromKey(c.key), c.type);
        EXPECT_EQ(RecipeManager::GetRecipes(c.type).requiredVegetables, c.vegetables) << c.key;
    }
    // A key need not be the enumerator's name: FireMagic is stored as theMagicOfFire, so its own
    // name finds nothing and the result is empty.
    EXPECT_FALSE(PieTypeFromKey("FireMagic").has_value());
}

TEST(PieTable, FallingScaleByExactSpriteName) {
    EXPECT_EQ(FallingSpriteScale("3._Тыква-1"), 0.21f);
    EXPECT_FALSE(FallingSpriteScale("pumpkin").has_value());
    // The black pepper's name is spelt with combining marks; the precomposed
    // spelling is another name.
    EXPECT_EQ(FallingSpriteScale("3._Че\xcc\x88рныи\xcc\x86_Перец-2"), 0.35f);
    EXPECT_FALSE(FallingSpriteScale("3._Чёрный_Перец-2").has_value());
    // The whole name has to match, with the ending of this one included; a shared beginning is not
    // enough.
    EXPECT_EQ(FallingSpriteScale("10._"), 0.27f);
    EXPECT_FALSE(FallingSpriteScale("10").has_value());
    EXPECT_FALSE(FallingSpriteScale("").has_value());
}

TEST(PieTable, CirclesTakeTheRegisteredColoursOrStayEmpty) {
    // The colour map is shared by the whole process, so entries from earlier tests are cleared
    // first.
    VegetableColorMapping::ColorMap().clear();
    VegetableColorMapping::ColorMap()[V::Pumpkin] = "ring_pumpkin";
    // The recipe takes its colours as it is built, so the map must be filled before this line.
    // Pumpkin is registered and gets its ring; Carrot is not and gets an empty name.
    const PieRecipe r({V::Pumpkin, V::Carrot, V::Basil, V::Paprika}, PieType::PumpkinPie);
    EXPECT_EQ(r.circlesColor[0], "ring_pumpkin");
    EXPECT_EQ(r.circlesColor[1], "");
    VegetableColorMapping::ColorMap().clear();
}

struct Bake : gametest::GameScene {
    Bake() : GameScene("bake", "Bake") {}

    Bootstraper& boot() { return *at("Game")->getComponent<Bootstraper>(); }
    VegetablesSpawner& spawner() { return *at("Game")->getComponent<VegetablesSpawner>(); }
    CircleZone& circle(int k) {
        return *at("Game/Circles/Circle" + std::to_string(k))->getComponent<CircleZone>();
    }
    CauldronHead& head() { return *at("BakeCanvas/Choice/Sheet/Head")->getComponent<CauldronHead>(); }
    float bar() { return at("BakeCanvas/Top/Bar/Fill")->getComponent<engine::Image>()->fillAmount; }
    std::string clock() { return at("BakeCanvas/Top/Clock/Time")->getComponent<engine::TextLabel>()->text; }

    // Starts a pumpkin round with nothing falling on its own, so each test
    // places the vegetables it needs.
    void quietRound() {
        boot().OnPumpkinPieButtonClick();
        // Starting a round drops the first vegetable at once. Spawning is stopped before what is
        // already falling goes back to the pool, so that no new one appears after the sweep.
        spawner().StopSpawning();
        for (Vegetables* v : spawner().falling()) spawner().factory().vegetablesPool.ReturnVegetables(v);
    }
    // A vegetable of kind `type` standing still at circle k's centre.
    Vegetables* place(V type, int k) {
        Vegetables* v = spawner().factory().vegetablesPool.GetVegetables();
        v->type = static_cast<int>(type);
        // With speed 0 it stays in the circle however many frames run before the check.
        v->speed = 0.f;
        v->gameObject()->transform().setPosition(circle(k).gameObject()->transform().position());
        return v;
    }
};

TEST_F(Bake, ChoosingAPieColoursTheCirclesAndStartsTheRound) {
    open();
    EXPECT_TRUE(shown("BakeCanvas/Choice"));
    EXPECT_FALSE(shown("Game/Circles/Circle0"));
    boot().OnFireMagicButtonClick();
    e.frame(1);
    EXPECT_FALSE(shown("BakeCanvas/Choice"));
    // Recipe order: circle 0 gets the first vegetable and circle 3 the last, each with the ring of
    // its own kind.
    const V want[] = {V::Paprika, V::BlackPepper, V::Carrot, V::Basil};
    const char* ring[] = {"bake_circle_paprika", "bake_circle_blackPepper", "bake_circle_carrot",
                          "bake_circle_basil"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(shown("Game/Circles/Circle" + std::to_string(k)));
        EXPECT_EQ(circle(k).type, static_cast<int>(want[k]));
        EXPECT_EQ(circle(k).picture->sprite, ring[k]);
    }
    EXPECT_TRUE(spawner().spawning());
    EXPECT_EQ(spawner().falling().size(), 1u);
    EXPECT_EQ(clock(), "00:59");
}

TEST_F(Bake, AWindowCatchesOnlyItsKindAndOnlyWithinItsSecond) {
    open();
    quietRound();
    // circle 1 wants a carrot: a radish passes untouched, a carrot that
    // arrives later in the same window is caught.
    circle(1).OnButtonClick();
    Vegetables* radish = place(V::Radish, 1);
    e.frame(3);
    EXPECT_TRUE(radish->gameObject()->activeSelf());
    EXPECT_TRUE(shown("Game/Circles/Circle1"));
    // The radish is taken away so that only the carrot is left to be caught.
    spawner().factory().vegetablesPool.ReturnVegetables(radish);
    // The three frames and these 0.85 s stay below one second, so the window opened by the tap is
    // still running.
    seconds(0.85);
    Vegetables* carrot = place(V::Carrot, 1);
    e.frame(1);
    EXPECT_FALSE(carrot->gameObject()->activeSelf());
    EXPECT_FALSE(shown("Game/Circles/Circle1"));
    EXPECT_FLOAT_EQ(bar(), 0.25f);

    // Just past the second the window is shut: nothing is caught.
    circle(0).OnButtonClick();
    seconds(1.05);
    Vegetables* pumpkin = place(V::Pumpkin, 0);
    e.frame(2);
    EXPECT_TRUE(pumpkin->gameObject()->activeSelf());
    // isCollided is true while the window is open and is not a record of a hit, so it is false
    // here although a pumpkin lies in the circle.
    EXPECT_FALSE(circle(0).isCollided);
    EXPECT_FLOAT_EQ(bar(), 0.25f);
}

TEST_F(Bake, ASecondTapDoesNotLengthenTheWindow) {
    open();
    quietRound();
    circle(2).OnButtonClick();
    seconds(0.5);
    circle(2).OnButtonClick();
    // At 0.5 + 0.45 = 0.95 s after the first tap the window is still open, and at 1.05 s it is
    // shut. Had the second tap restarted it, it would last until 1.5 s.
    seconds(0.45);
    EXPECT_TRUE(circle(2).isCollided);
    seconds(0.1);
    EXPECT_FALSE(circle(2).isCollided);
    EXPECT_FALSE(circle(2).windowRunning());
}

TEST_F(Bake, FourCatchesFillTheBarAndBakeOnePie) {
    open();
    prefs.setInt("pumpkinPie", 2);
    quietRound();
    const V want[] = {V::Pumpkin, V::Carrot, V::Basil, V::Paprika};
    const float steps[] = {0.25f, 0.5f, 0.75f, 1.f};
    for (int k = 0; k < 4; ++k) {
        circle(k).OnButtonClick();
        place(want[k], k);
        e.frame(1);
        // Quarters are exact in binary floating point, so EXPECT_EQ can compare them without a
        // tolerance.
        EXPECT_EQ(bar(), steps[k]) << k;
    }
    EXPECT_TRUE(spawner().spawnPoints().empty());
    EXPECT_EQ(prefs.getInt("pumpkinPie"), 2);  // won on the spawner's next step
    // quietRound() stopped the spawner, so its next step is made by hand. With no spawn point
    // left, this step leads to the win, which takes the stock from 2 to 3.
    spawner().SpawnVegetables(spawner().selectedRecipe());
    e.frame(2);
    EXPECT_EQ(prefs.getInt("pumpkinPie"), 3);
    EXPECT_TRUE(shown("BakeCanvas/Success/Card"));
    EXPECT_EQ(at("BakeCanvas/Success/Card/Icon")->getComponent<engine::Image>()->sprite, "potion_pumpkinPie");
    EXPECT_EQ(at("Game")->getComponent<Timer>(), nullptr);  // the clock is gone
    // 61 s is past the 60 s of a round: a clock still running would bring up the time-up panel
    // here.
    seconds(61);
    EXPECT_FALSE(shown("BakeCanvas/TimeUp"));
    EXPECT_EQ(prefs.getInt("pumpkinPie"), 3);
}

TEST_F(Bake, TheClockShowsEverySecondAndRunsOutAfterSixty) {
    open();
    prefs.setInt("pumpkinPie", 0);
    boot().OnPumpkinPieButtonClick();
    EXPECT_EQ(clock(), "00:59");
    // The clock shows the whole seconds left after the current one: 59 at the start, 1 after 58.5
    // s, 0 after 59.5 s. The panel comes when second 60 is over, so 00:00 is seen before it.
    seconds(58.5);
    EXPECT_EQ(clock(), "00:01");
    seconds(1.0);
    EXPECT_EQ(clock(), "00:00");
    EXPECT_FALSE(shown("BakeCanvas/TimeUp"));
    seconds(1.0);
    EXPECT_TRUE(shown("BakeCanvas/TimeUp"));
    EXPECT_FALSE(spawner().spawning());
    EXPECT_EQ(prefs.getInt("pumpkinPie"), 0);
    // Retry: back to the pie choice with every circle and spawn point in play.
    boot().Retry();
    e.frame(1);
    EXPECT_TRUE(shown("BakeCanvas/Choice"));
    EXPECT_FALSE(shown("BakeCanvas/TimeUp"));
    EXPECT_EQ(spawner().spawnPoints().size(), 4u);
    EXPECT_EQ(bar(), 0.f);
}

TEST(BakeTimer, RejectsABadSetUpAndDoesNotRun) {
    enginetest::CoreEngine e{"bake_timer", TAVELLE_SOURCE_DIR "/data"};
    // One Timer goes through all the cases, so each refusal must also leave it unable to start.
    auto* t = e->world().createObject("Clock")->addComponent<Timer>();
    const struct {
        int seconds;
        bool end, tick;
    } cases[] = {{0, true, true}, {-5, true, true}, {10, false, true}, {10, true, false}};
    for (const auto& c : cases) {
        // A new capture for each case, so a message from the case before cannot satisfy the check.
        engine::LogCapture log;
        // A null becomes an empty std::function here, which is the missing callback under test.
        std::function<void()> end = c.end ? std::function<void()>([] {}) : nullptr;
        std::function<void(int)> tick = c.tick ? std::function<void(int)>([](int) {}) : nullptr;
        EXPECT_FALSE(t->Initialize(c.seconds, end, tick)) << c.seconds;
        EXPECT_TRUE(log.contains("Invalid arguments for timer initialization.")) << c.seconds;
        t->StartTimer();
        EXPECT_FALSE(t->isRunning);
    }
    EXPECT_EQ(ClockText(75), "01:15");
    EXPECT_EQ(ClockText(0), "00:00");
}

TEST_F(Bake, ACaughtVegetableVanishesAtOnceAndReturnsTwelveSecondsAfterItFell) {
    open();
    quietRound();
    auto& pool = spawner().factory().vegetablesPool;
    // The spawner drops this one as it does in a round; place() would take it straight from the
    // pool.
    spawner().SpawnVegetables(spawner().selectedRecipe());
    spawner().StopSpawning();
    Vegetables* v = spawner().falling().at(0);
    // Counted while the vegetable is out, so its return shows as exactly one more.
    const size_t pooled = pool.pooled();
    // Catch it wherever it is: circle 0 wants whatever kind was drawn.
    circle(0).type = v->type;
    circle(0).OnButtonClick();
    v->speed = 0.f;
    v->gameObject()->transform().setPosition(circle(0).gameObject()->transform().position());
    e.frame(1);
    EXPECT_FALSE(v->gameObject()->activeSelf());
    // Caught means hidden but not yet back: the pool count stays the same until the return timer
    // ends.
    EXPECT_EQ(pool.pooled(), pooled);
    // 11.5 s is short of twelve and nothing has come back; 0.6 s more makes 12.1 s.
    seconds(11.5);
    EXPECT_EQ(pool.pooled(), pooled);
    seconds(0.6);
    EXPECT_EQ(pool.pooled(), pooled + 1);
}

TEST_F(Bake, ThePieButtonTakesTheVegetablesAndStartsTheRound) {
    const struct {
        const char* pie;
        std::vector<std::string> ingredients;
    } cases[] = {
        {"pumpkinPie", {"VegPumpkinEmpty", "VegCarrotEmpty", "basil", "VegPaprikaEmpty"}},
        // The greenhouse's own brussels sprouts tally makes the pie.
        {"favoriteTreatOfFrogs",
         {"VegRadishEmpty", "VegBrusselssproutsEmpty", "dill", "VegCauliflowerEmpty"}},
    };
    for (const auto& c : cases) {
        open();
        for (const auto& id : c.ingredients) prefs.setInt(id, 1);
        // Each call adds one ingredient. After the fourth the head has matched the list to a pie,
        // and namePotion holds its stock key.
        for (const auto& id : c.ingredients) head().SetInformation("", id);
        EXPECT_EQ(head().namePotion, c.pie);
        // BakePie() does the whole step: it takes one of each vegetable from the store, 1 to 0,
        // and starts the round for that pie.
        head().BakePie(c.pie);
        e.frame(1);
        for (const auto& id : c.ingredients) EXPECT_EQ(prefs.getInt(id), 0) << c.pie << " " << id;
        EXPECT_FALSE(shown("BakeCanvas/Choice")) << c.pie;
        EXPECT_EQ(boot().pieType, static_cast<int>(*PieTypeFromKey(c.pie)));
        EXPECT_TRUE(boot().playing());
        // The head is empty for the next round: no list, no pie button.
        EXPECT_EQ(head().index_, 0);
        EXPECT_TRUE(head().recipt.n1.empty());
        for (const char* pie : {"pumpkinPie", "favoriteTreatOfFrogs"})
            EXPECT_FALSE(at(std::string("BakeCanvas/Choice/Sheet/Head/") + pie)
                             ->getComponent<engine::Image>()
                             ->raycastTarget);
        boot().Retry();
        e.frame(1);
        // After a retry the clock shows the full 01:00; 00:59 appears when a round starts.
        EXPECT_EQ(clock(), "01:00");
    }
}

TEST_F(Bake, APieButtonOtherThanTheMatchedOneTakesNothing) {
    open();
    // Three of the four pumpkin pie vegetables: the paprika is missing, so the pie is not matched.
    for (const char* id : {"VegPumpkinEmpty", "VegCarrotEmpty", "basil"}) {
        prefs.setInt(id, 1);
        head().SetInformation("", id);
    }
    engine::LogCapture log;
    head().BakePie("pumpkinPie");
    e.frame(1);
    // The refusal leaves the stock at 1 and the choice open, so the player can go on adding
    // vegetables.
    EXPECT_EQ(prefs.getInt("VegPumpkinEmpty"), 1);
    EXPECT_TRUE(shown("BakeCanvas/Choice"));
    EXPECT_FALSE(boot().playing());
}

}  // namespace
