// The cauldron on the shipped scene: the brew list and its recipe check,
// brewing, the fire and the steam window, the constellation that shows over
// the steam, and a brew left before its potion is credited. The drawing rules
// (link counts, used links, the link sounds) run on a small triangle of
// stars built in the test, where every number is easy to follow.
#include <gtest/gtest.h>

#include "../engine/core_fixture.h"
#include "../game_scene_fixture.h"
#include "cauldron/cauldron_check_points.h"
#include "cauldron/cauldron_fire.h"
#include "cauldron/cauldron_head.h"
#include "cauldron/cauldron_steam.h"
#include "cauldron/paint_couldron_stars.h"
#include "cauldron/point_cauldron.h"
#include "cauldron/points_cauldron_manager.h"
#include "core/class_reset.h"
#include "core/game.h"
#include "engine/app/install_systems.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "garden/card_get_to_inventar_or_selector.h"

namespace {

using namespace tavelle;
using engine::GameObject;

constexpr const char* kHead = "CauldronCanvas/Brewing/Sheet/Head";
constexpr const char* kSerenity[] = {"nettleDrying", "turmericCoffeeGrinder", "Pine"};

// Runs the shipped cauldron scene with the serenity recipe unlocked before the scene opens. Tests
// set the stock, call open and then drive the components directly, reading the results from the
// scene objects and the prefs.
struct Cauldron : gametest::GameScene {
    Cauldron() : GameScene("cauldron", "Cauldron") { prefs.setInt("SerenityPotionBool", 1); }
    CauldronHead& head() { return *at(kHead)->getComponent<CauldronHead>(); }
    CauldronFire& fire() { return *at("Cauldron/Fire")->getComponent<CauldronFire>(); }
    // Asks for full opacity and for touch, so a button that is drawn but cannot be tapped does not
    // count as shown.
    bool dropShown() {
        auto* drop = at(std::string(kHead) + "/Brew")->getComponent<engine::Image>();
        return drop->color.a == 1.f && drop->raycastTarget;
    }
    void stock(const std::string& id, int n) { prefs.setInt(id, n); }
    // Taps the inventory card of `id`, as a finger would.
    void tapCard(const std::string& id) {
        // Cards sit two levels down, in slots inside rows. Slots that are not active are passed
        // over, since a finger could not reach them.
        GameObject* content = at("CauldronCanvas/Brewing/Sheet/List/Viewport/Content");
        for (auto& row : content->children())
            for (auto& slot : row->children())
                if (auto* card = slot->getComponent<CardGetToInventarOrSelector>())
                    if (card->desName == id && slot->activeInHierarchy()) {
                        card->SetInform();
                        return;
                    }
        // Records the failure but lets the test run on, so later checks may fail as a consequence.
        ADD_FAILURE() << "no card for " << id;
    }
    CardGetToInventarOrSelector* cardOf(const std::string& id) {
        GameObject* content = at("CauldronCanvas/Brewing/Sheet/List/Viewport/Content");
        for (auto& row : content->children())
            for (auto& slot : row->children())
                if (auto* card = slot->getComponent<CardGetToInventarOrSelector>())
                    if (card->desName == id && slot->activeInHierarchy()) return card;
        // Unlike tapCard this does not fail the test: countShown turns the null into "<no count>",
        // which then fails the comparison with a readable message.
        return nullptr;
    }
    std::string countShown(const std::string& id) {
        CardGetToInventarOrSelector* card = cardOf(id);
        auto* t = card && card->countPress ? card->countPress->getComponent<engine::TextLabel>() : nullptr;
        return t ? t->text : "<no count>";
    }
    // Brews with exactly one of each ingredient, so the stock ends at 0, and waits just past the
    // second after which the head empties. A failed ASSERT here leaves only this helper, and the
    // calling test goes on.
    void brewSerenity() {
        for (const char* id : kSerenity) stock(id, 1);
        open();
        for (const char* id : kSerenity) tapCard(id);
        ASSERT_EQ(head().namePotion, "SerenityPotion");
        head().Drop();
        seconds(1.1);
    }
    GameObject* serenityStars() { return at("Sky/Constellations/SerenityPotion"); }
    // An active constellation is not enough: hiding it leaves the objects active and turns their
    // renderers off, so the first star's renderer is asked as well.
    bool starsShown() {
        GameObject* c = serenityStars();
        if (!c->activeInHierarchy()) return false;
        auto* r = c->child(0)->getComponent<engine::SpriteRenderer>();
        return r && r->enabled();
    }
};

// Order does not matter but numbers do: B, A, B matches the recipe A, B, B, while A, A, B uses the
// same letters in other amounts and matches nothing.
TEST_F(Cauldron, TheRecipeCheckComparesIngredientsAsAMultiset) {
    open();
    CauldronHead& h = head();
    // The test's own recipes replace the shipped ones. Each needs its name plus "Bool" set to 1 in
    // the prefs, or it would count as locked and no list could match it.
    h.recipts = {{"Abc", "potion_SerenityPotion", {"C", "A", "B"}}, {"Abb", "potion_Ariel", {"A", "B", "B"}}};
    prefs.setInt("AbcBool", 1);
    prefs.setInt("AbbBool", 1);
    for (const char* id : {"A", "B", "C"}) stock(id, 3);
    struct Case {
        std::vector<std::string> list;
        std::string potion;
    };
    const Case cases[] = {
        {{"A", "B", "C"}, "Abc"}, {{"A", "A", "B"}, ""}, {{"B", "A", "B"}, "Abb"}, {{"A", "B"}, ""}};
    // Each round first cancels the ingredients of the round before, or the lists would pile up and
    // no longer be the ones in the table.
    for (const Case& c : cases) {
        while (h.index_ > 0) h.Cancel();
        for (const auto& id : c.list) h.SetInformation("", id);
        EXPECT_EQ(h.namePotion, c.potion) << c.list.size();
        EXPECT_EQ(dropShown(), !c.potion.empty());
    }
    // Removing the last ingredient of a brewable list hides the brew button.
    h.Cancel();
    EXPECT_EQ(h.namePotion, "");
    EXPECT_FALSE(dropShown());
}

// C has a stock of 1, so its second tap is refused and the list stays at one. A, B and A then fill
// it to four, and the next B is refused for lack of room although plenty of B is in stock.
TEST_F(Cauldron, TheFifthIngredientAndOneBeyondTheStockAreRefusedWithAReason) {
    open();
    CauldronHead& h = head();
    for (const char* id : {"A", "B"}) stock(id, 9);
    stock("C", 1);
    engine::LogCapture log;
    h.SetInformation("", "C");
    h.SetInformation("", "C");
    EXPECT_EQ(h.recipt.n1, (std::vector<std::string>{"C"})) << "only one C is in stock";
    // Either the text key or the English words will do, so the check does not depend on which of
    // the two reaches the log.
    EXPECT_TRUE(log.contains("\"CauldronNotEnough\"") || log.contains("You have no more"));
    for (const char* id : {"A", "B", "A"}) h.SetInformation("", id);
    ASSERT_EQ(h.index_, 4);
    // Emptied so that the message looked for below can only come from the fifth ingredient.
    log.clear();
    h.SetInformation("", "B");
    EXPECT_EQ(h.index_, 4);
    EXPECT_EQ(h.recipt.n1.size(), 4u);
    EXPECT_TRUE(log.contains("\"CauldronFull\"") || log.contains("four ingredients"));
}

// A alone matches the open recipe. Adding B leaves only the locked one as a match, so the name,
// the button and the picture of the first match all have to go.
TEST_F(Cauldron, AListMatchingOnlyALockedRecipeShowsNothingEvenAfterAShownPotion) {
    open();
    CauldronHead& h = head();
    h.recipts = {{"Open", "potion_SerenityPotion", {"A"}}, {"Shut", "potion_Ariel", {"A", "B"}}};
    prefs.setInt("OpenBool", 1);
    prefs.setInt("ShutBool", 2);  // any value but 1 locks
    for (const char* id : {"A", "B"}) stock(id, 1);
    h.SetInformation("", "A");
    ASSERT_EQ(h.namePotion, "Open");
    h.SetInformation("", "B");
    EXPECT_EQ(h.namePotion, "");
    EXPECT_FALSE(dropShown());
    // The picture has to be switched off and its sprite emptied, or the potion matched a step
    // earlier would still be held there.
    auto* favi = at(std::string(kHead) + "/Potion")->getComponent<engine::Image>();
    EXPECT_FALSE(favi->enabled());
    EXPECT_EQ(favi->sprite, "");
}

TEST_F(Cauldron, BakeModeShowsOnlyTheButtonOfTheMatchedPie) {
    open();
    engine::World& w = e->world();
    GameObject* menu = w.createObject("PieMenu");
    // Kept inactive until itsBake and the five images are set, because waking is when the head
    // picks up its pie table.
    menu->setActive(false);
    auto* pies = menu->addComponent<CauldronHead>();
    pies->itsBake = true;
    const char* names[] = {"pumpkinPie", "brusselsMystery", "favoriteTreatOfFrogs", "theMagicOfFire",
                           "witchCabbage"};
    engine::Image* buttons[5] = {};
    for (int i = 0; i < 5; ++i) {
        buttons[i] = w.createObject(names[i], menu)->addComponent<engine::Image>();
        buttons[i]->color.a = 0.f;
    }
    pies->pumpkinPie = buttons[0];
    pies->brusselsMystery = buttons[1];
    pies->favoriteTreatOfFrogs = buttons[2];
    pies->theMagicOfFire = buttons[3];
    pies->witchCabbage = buttons[4];
    menu->setActive(true);  // wakes with the content's pie table
    prefs.setInt("theMagicOfFireBool", 1);
    // One of each is put in stock just before it is added, since an ingredient without stock would
    // be refused and the match would never come.
    for (const char* id : {"VegPaprikaEmpty", "blackPepper", "VegCarrotEmpty", "basil"}) {
        stock(id, 1);
        pies->SetInformation("", id);
    }
    EXPECT_EQ(pies->namePotion, "theMagicOfFire");
    // Button 3 belongs to theMagicOfFire, so it alone turns opaque and the other four stay clear.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(buttons[i]->color.a, i == 3 ? 1.f : 0.f) << names[i];
    engine::LogCapture log;
    pies->BakePie("theMagicOfFire");
    EXPECT_TRUE(log.contains("CauldronPieGameLater"));
    // Taking one of the four ingredients back breaks the match, so the last visible button clears
    // too.
    pies->Cancel();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(buttons[i]->color.a, 0.f) << names[i];
}

// The list, the slots and the brew button are cleared while the name stays, because the
// constellation drawn later still has to credit that potion.
TEST_F(Cauldron, BrewingTakesOneOfEachAndTheHeadEmptiesASecondLaterKeepingThePotion) {
    brewSerenity();
    for (const char* id : kSerenity) EXPECT_EQ(prefs.getInt(id), 0) << id;
    CauldronHead& h = head();
    EXPECT_EQ(h.namePotion, "SerenityPotion");
    EXPECT_EQ(h.index_, 0);
    EXPECT_TRUE(h.recipt.n1.empty());
    EXPECT_FALSE(dropShown());
    for (int i = 0; i < 4; ++i) {
        auto* slot =
            at(std::string(kHead) + "/Slot" + std::to_string(i) + "/Icon")->getComponent<engine::Image>();
        EXPECT_EQ(slot->color.a, 0.f);
    }
    EXPECT_TRUE(at("CauldronCanvas/Card")->activeInHierarchy()) << "the brewing card names the potion";
    EXPECT_FALSE(at("CauldronCanvas/Brewing")->activeInHierarchy()) << "the sheet is put away";
    EXPECT_EQ(prefs.getInt("SerenityPotion"), 0) << "the potion waits for its constellation";
}

// A card shows the stock minus what is in the brew list: with 2 in stock, one tap shows 1, a
// second shows 0 and a Cancel brings it back to 1. The prefs change only with the brew, which
// takes one and leaves 1.
TEST_F(Cauldron, ACardCountsWhatIsLeftOnceItsIngredientIsInTheBrewList) {
    for (const char* id : kSerenity) stock(id, 2);
    open();
    CauldronHead& h = head();
    const std::string first = kSerenity[0];
    tapCard(first);
    EXPECT_EQ(countShown(first), "1") << "one of two is in the brew list";
    EXPECT_EQ(countShown(kSerenity[1]), "2");
    tapCard(first);
    EXPECT_EQ(countShown(first), "0");
    h.Cancel();
    EXPECT_EQ(countShown(first), "1") << "taking it out gives the count back";
    // Takes the first tap back as well, so the list is empty and the three taps below make exactly
    // the recipe.
    h.Cancel();
    for (const char* id : kSerenity) tapCard(id);
    h.Drop();
    seconds(1.1);
    EXPECT_EQ(prefs.getInt(first), 1);
    // The brew put the sheet away, and cardOf finds only active cards, so the sheet is opened
    // again before the count is read.
    at("CauldronCanvas/Brewing")->setActive(true);
    EXPECT_EQ(countShown(first), "1") << "after the brew the card shows the stock left";
}

// A tap adds less as the fire grows: eight taps of 0.05 lead from 0 to 0.40, eight of 0.03 from
// there to 0.64, and from 0.74 a tap adds 0.02. That last one also carries the power out of the
// steam window.
TEST_F(Cauldron, FireTapsStepByBandAndThePowerDecays) {
    open();
    CauldronFire& f = fire();
    f.firePower = 0.f;
    for (int i = 0; i < 8; ++i) f.Press();
    EXPECT_NEAR(f.firePower, 0.40f, 1e-5);
    for (int i = 0; i < 8; ++i) f.Press();
    EXPECT_NEAR(f.firePower, 0.64f, 1e-5);
    f.Press();
    EXPECT_NEAR(f.firePower, 0.67f, 1e-5);
    auto& steam = *at("SteamAnchor/Steam")->getComponent<CauldronSteam>();
    EXPECT_TRUE(steam.InWindow(f.firePower));
    f.firePower = 0.74f;
    f.Press();
    EXPECT_NEAR(f.firePower, 0.76f, 1e-5);
    EXPECT_FALSE(steam.InWindow(f.firePower));
    f.firePower = 1.f;
    f.Press();
    EXPECT_EQ(f.firePower, 1.f) << "taps at the limit add nothing";
    // 0.01 every 1.5 s; from 0 it stops at -0.01.
    f.firePower = 0.05f;
    // Three decay steps take 0.05 down to 0.02. The extra 0.05 s makes sure the third one has
    // happened.
    seconds(1.5 * 3 + 0.05);
    EXPECT_NEAR(f.firePower, 0.02f, 1e-4);
    f.firePower = 0.f;
    // Long enough for three steps: the first goes from 0 to -0.01 and the others must change
    // nothing.
    seconds(4.6);
    EXPECT_NEAR(f.firePower, -0.01f, 1e-6);
    // The flame and the gauge follow the power.
    f.firePower = 0.5f;
    // A short wait lets the flame and the pointer catch up with the new power. At 0.5 the flame is
    // half opaque and the pointer stands at half of startXPos.
    seconds(0.2);
    EXPECT_NEAR(at("Cauldron/Fire")->getComponent<engine::SpriteRenderer>()->color.a, 0.5f, 0.02f);
    EXPECT_NEAR(at("Gauge/Pointer")->transform().localPosition().x, f.startXPos * 0.5f, 0.05f);
}

// Both ends lie outside the window, so 0.65 and 0.75 fail while 0.66 and 0.74 pass. The colours
// tell three zones apart: 0.2 and 0.5 share the one below the window, 0.7 is inside and 0.8 above.
TEST_F(Cauldron, TheSteamWindowIsStrictAndTheBandShowsWhereThePowerIs) {
    open();
    auto& steam = *at("SteamAnchor/Steam")->getComponent<CauldronSteam>();
    EXPECT_FALSE(steam.InWindow(0.65f));
    EXPECT_FALSE(steam.InWindow(0.75f));
    EXPECT_TRUE(steam.InWindow(0.66f));
    EXPECT_TRUE(steam.InWindow(0.74f));
    EXPECT_NE(steam.BandColor(0.5f), steam.BandColor(0.7f));
    EXPECT_NE(steam.BandColor(0.7f), steam.BandColor(0.8f));
    EXPECT_EQ(steam.BandColor(0.5f), steam.BandColor(0.2f));
}

TEST_F(Cauldron, TheConstellationShowsOnceTheSixSlicesStandAndHidesWhenTheWindowIsLeft) {
    brewSerenity();
    auto& steam = *at("SteamAnchor/Steam")->getComponent<CauldronSteam>();
    ASSERT_EQ(steam.slices.size(), 6u);
    fire().firePower = 0.7f;
    e.frame(1);  // the frame that sees the window
    // At sixty frames a second 5/6 s is 50 frames, so 45 fall short of it and the 6 that follow go
    // past it.
    e.frame(45);
    EXPECT_FALSE(starsShown()) << "not before 5/6 s";
    e.frame(6);
    EXPECT_TRUE(starsShown()) << "shown once the top slice starts";
    EXPECT_TRUE(at("Sky/Chart")->activeInHierarchy());
    // 0.8 lies above the window, and a single frame there has to be enough to hide the stars and
    // the chart.
    fire().firePower = 0.8f;
    e.frame(1);
    EXPECT_FALSE(starsShown());
    EXPECT_FALSE(at("Sky/Chart")->activeInHierarchy());
    EXPECT_TRUE(serenityStars()->activeInHierarchy()) << "the stars stay active, their links kept";
}

// The list matches the recipe but Drop is never called. Two seconds in the window is well past the
// time a brewed potion's stars would need, so their absence is not a matter of waiting longer.
TEST_F(Cauldron, WithoutABrewTheSteamRisesButNoConstellationShows) {
    for (const char* id : kSerenity) stock(id, 1);
    open();
    for (const char* id : kSerenity) tapCard(id);  // matched, not brewed
    fire().firePower = 0.7f;
    seconds(2);
    EXPECT_FALSE(serenityStars()->activeInHierarchy());
}

// Draws each link by pressing a star, entering its neighbour and releasing. The last link brings
// the count to the full sum, which credits one potion, raises the reserve by one and opens the
// success card.
TEST_F(Cauldron, DrawingTheWholeConstellationCreditsThePotionOnceAndOpensTheSuccessPanel) {
    brewSerenity();
    fire().firePower = 0.7f;
    seconds(1.2);
    ASSERT_TRUE(starsShown());
    GameObject* c = serenityStars();
    for (auto& child : c->children()) {
        auto* star = child->getComponent<PointCauldron>();
        // Walks a copy of the points, so a link that changes the star's own list cannot upset the
        // loop. Empty entries are skipped.
        for (const auto& other : std::vector<engine::Ref<PointCauldron>>(star->points)) {
            if (!other) continue;
            star->Press();
            other->Enter();
            star->Release();
        }
    }
    EXPECT_EQ(c->getComponent<CauldronCheckPoints>()->count, PointCauldron::countConection);
    EXPECT_EQ(PointCauldron::countConection, 16) << "eight links, two ends each";
    EXPECT_EQ(prefs.getInt("SerenityPotion"), 1);
    EXPECT_EQ(prefs.getInt("PotionsReserve"), 1);
    EXPECT_TRUE(at("CauldronCanvas/Success/Card")->activeInHierarchy());
    // Another release finds the same sum and credits nothing more.
    c->child(0)->getComponent<PointCauldron>()->Release();
    EXPECT_EQ(prefs.getInt("SerenityPotion"), 1);
    EXPECT_EQ(prefs.getInt("PotionsReserve"), 1);
}

// The potion and the reserve start at 2 and 3 instead of 0, so the test would notice a brew that
// adds to them as well as one that wipes them. The lavender is not part of the recipe and has to
// keep its 4.
TEST_F(Cauldron, ABrewLeftBeforeItsPotionLosesItsIngredientsAndCreditsNothing) {
    prefs.setInt("SerenityPotion", 2);
    prefs.setInt("PotionsReserve", 3);
    stock("lavenderDrying", 4);
    brewSerenity();
    // Leaving the scene, then a restart of the game, then the cauldron again.
    ASSERT_TRUE(e->scenes().loadSceneNow("Kitchen"));
    e.frame(2);
    // Clears the static class fields as a new start of the game would, while the prefs stay. What
    // the brew had spent is therefore still gone, and the memory of a running brew is not there
    // any more.
    ResetAllClassFields();
    open();
    fire().firePower = 0.7f;
    seconds(2);
    EXPECT_FALSE(serenityStars()->activeInHierarchy()) << "nothing brews in this visit";
    for (const char* id : kSerenity) EXPECT_EQ(prefs.getInt(id), 0) << id << " stays spent";
    EXPECT_EQ(prefs.getInt("SerenityPotion"), 2);
    EXPECT_EQ(prefs.getInt("PotionsReserve"), 3);
    EXPECT_EQ(prefs.getInt("lavenderDrying"), 4);
}

// ---------------------------------------------------------------- a triangle of stars

struct Triangle : ::testing::Test {
    enginetest::CoreEngine e{"cauldrontriangle"};
    engine::PrefStore& prefs = e->prefs();
    CauldronHead* head = nullptr;
    PointsCauldronManager* manager = nullptr;
    PaintCouldronStars* paint = nullptr;
    GameObject* constellation = nullptr;
    PointCauldron* star[3] = {};

    // Builds the least that can be drawn: one recipe with one ingredient, a canvas to paint on and
    // three stars. The end of the constructor brews the potion and switches the constellation on,
    // so each test starts ready to draw.
    Triangle() {
        Game::attach(*e);
        // The link counters are static and would otherwise carry over from a test that ran before
        // in the same process.
        ResetAllClassFields();
        engine::installDefaultSystems(*e);
        engine::World& w = e->world();
        // Objects are set up while inactive, so they wake with their fields in place.
        GameObject* h = w.createObject("Head");
        h->setActive(false);
        head = h->addComponent<CauldronHead>();
        head->recipts = {{"Tri", "potion_Tri", {"dust"}}};
        prefs.setInt("TriBool", 1);
        prefs.setInt("dust", 1);

        GameObject* canvas = w.createObject("Canvas");
        auto* box = canvas->addComponent<engine::BoxCollider2D>();
        box->size = {8.f, 8.f};
        canvas->addComponent<engine::SpriteRenderer>();
        paint = canvas->addComponent<PaintCouldronStars>();
        paint->_collider = engine::Ref<engine::Collider2D>(box);
        paint->colors = {glm::vec4(1, 0.9f, 0.5f, 1), glm::vec4(0.8f, 0.9f, 1, 1), glm::vec4(0.f)};

        GameObject* sky = w.createObject("Sky");
        sky->setActive(false);
        manager = sky->addComponent<PointsCauldronManager>();
        manager->cauldronHead = engine::Ref<CauldronHead>(head);
        constellation = w.createObject("Tri", sky);
        constellation->setActive(false);
        constellation->addComponent<CauldronCheckPoints>()->manager = engine::Ref<PointsCauldronManager>(
            manager);
        const glm::vec3 at[3] = {{-2.f, -2.f, -1.f}, {2.f, -2.f, -1.f}, {0.f, 2.f, -1.f}};
        for (int i = 0; i < 3; ++i) {
            GameObject* s = w.createObject("Star" + std::to_string(i), constellation);
            s->transform().setLocalPosition(at[i]);
            s->addComponent<engine::SpriteRenderer>()->sprite = "star_0";
            s->addComponent<engine::CircleCollider2D>();
            star[i] = s->addComponent<PointCauldron>();
            star[i]->id = i;
            star[i]->paint = engine::Ref<PaintCouldronStars>(paint);
            star[i]->stars = {"star_0", "star_1", "star_2"};
        }
        // Each star names the two others; for star 2 these are stars 0 and 1. The three links are
        // thus listed from both ends, which gives the total of 6 that the tests expect.
        for (int i = 0; i < 3; ++i)
            star[i]->points = {engine::Ref<PointCauldron>(star[(i + 1) % 3]),
                               engine::Ref<PointCauldron>(star[(i + 2) % 3])};
        // Entry 0 of the three lists belongs together, and "Tri" has to be the recipe's name as
        // well, since that is how the brewed potion finds its constellation.
        manager->points = {engine::Ref<GameObject>(constellation)};
        manager->namesPotions = {"Tri"};
        manager->sprites = {"figure_Tri"};
        // The head wakes before the sky, whose manager refers to it.
        h->setActive(true);
        sky->setActive(true);
        e.frame(1);
        // The brew comes before Switch, because without a dropped potion there is no constellation
        // to show.
        head->SetInformation("", "dust");
        head->Drop();
        manager->Switch(true);
        e.frame(1);
    }
    // This body runs before the engine member is destroyed, so the static fields are cleared while
    // the stars they may refer to still exist.
    ~Triangle() override { ResetAllClassFields(); }

    // One stroke of a finger: down on a, across to b, then up. The release goes to a, the star
    // where the press began.
    void link(int a, int b) {
        star[a]->Press();
        star[b]->Enter();
        star[a]->Release();
    }
    // Runs a fresh check first, so the count is never one left over from an earlier stroke.
    int sum() {
        constellation->getComponent<CauldronCheckPoints>()->Check();
        return constellation->getComponent<CauldronCheckPoints>()->count;
    }
    // Counts the pixels that are not fully clear, so 0 means nothing has been drawn on the canvas.
    size_t painted() {
        size_t n = 0;
        const auto& t = *paint->texture();
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if (t.pixel(x, y).a > 0.f) ++n;
        return n;
    }
    std::string picture(int i) {
        return star[i]->gameObject()->getComponent<engine::SpriteRenderer>()->sprite;
    }
};

// Each link counts once at both of its stars: two links make 4 of 6 and credit nothing, and the
// third closes the triangle at 6.
TEST_F(Triangle, SixLinkEndsAndASingleCredit) {
    EXPECT_EQ(PointCauldron::countConection, 6);
    link(0, 1);
    link(1, 2);
    EXPECT_EQ(sum(), 4);
    EXPECT_EQ(prefs.getInt("Tri"), 0);
    link(2, 0);
    EXPECT_EQ(sum(), 6);
    EXPECT_EQ(prefs.getInt("Tri"), 1);
    EXPECT_EQ(prefs.getInt("PotionsReserve"), 1);
    // A further release and check meet the full sum again and must not pay a second time.
    star[0]->Release();
    sum();
    EXPECT_EQ(prefs.getInt("Tri"), 1) << "credited once";
    EXPECT_EQ(prefs.getInt("dust"), 0);
}

TEST_F(Triangle, AUsedLinkOrALeftStarDrawsNothing) {
    link(0, 1);
    const size_t afterFirst = painted();
    ASSERT_GT(afterFirst, 0u);
    EXPECT_EQ(PointCauldron::pointsConected, 1);
    // From 1 back onto 0: that link is used up on both ends.
    star[1]->Press();
    star[0]->Enter();
    EXPECT_FALSE(PointCauldron::conected);
    star[1]->Release();
    // Onto 2 and off it again before lifting.
    star[0]->Press();
    star[2]->Enter();
    // Leaving star 2 before the finger lifts gives the link up, so the release on star 0 has
    // nothing to complete.
    star[2]->Exit();
    star[0]->Release();
    // Both strokes came to nothing, so only the first link remains: one connection, one entry
    // kept, and a sum of 2 for its two ends.
    EXPECT_EQ(PointCauldron::pointsConected, 1);
    EXPECT_EQ(PointCauldron::permVector.size(), 1u);
    EXPECT_EQ(sum(), 2);
    EXPECT_EQ(prefs.getInt("Tri"), 0);
}

// Two links from star 0 should ring constellation_0 and then constellation_1, each link moving on
// to the next sound.
TEST_F(Triangle, LinksRingRisingChimesAndStarsShowTheirLinks) {
    engine::LogCapture log;
    EXPECT_EQ(picture(0), "star_0");
    link(0, 1);
    link(0, 2);
    const auto lines = log.lines();
    auto find = [&](const std::string& s) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(s) != std::string::npos) return static_cast<long>(i);
        // -1 means the line was not logged. The ASSERTs below stop on it, or a missing first sound
        // would pass as coming before the second.
        return -1L;
    };
    const long first = find("\"constellation_0\"");
    const long second = find("\"constellation_1\"");
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_LT(first, second);
    // The picture's number is the star's count of links: star 0 has two, and stars 1 and 2 have
    // one each.
    EXPECT_EQ(picture(0), "star_2");
    EXPECT_EQ(picture(1), "star_1");
    EXPECT_EQ(picture(2), "star_1");
}

// Tells the two ways of going away apart: Switch(false) turns the drawing off but keeps the links
// and totals, while deactivating the constellation sets the shared counters back to nothing, so a
// later visit starts afresh.
TEST_F(Triangle, HidingKeepsTheLinksAndLeavingResetsTheDrawing) {
    link(0, 1);
    manager->Switch(false);
    EXPECT_FALSE(star[0]->gameObject()->getComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_EQ(star[0]->count, 1);
    EXPECT_EQ(PointCauldron::countConection, 6);
    constellation->setActive(false);  // the stars go with the scene
    EXPECT_EQ(PointCauldron::countConection, 0);
    EXPECT_TRUE(PointCauldron::permVector.empty());
    EXPECT_EQ(PointCauldron::pointsConected, 0);
}

}  // namespace
